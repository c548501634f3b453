/*
 * Lists the component types of the rating feature; a further one has to be added to this call.
 */
#include "Scripts/InAppReview/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/InAppReview/InAppReviewManager.h"
#include "Scripts/InAppReview/ModalInAppReview.h"

namespace InAppReview {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<InAppReviewManager, ModalInAppReview>();
}

}  // namespace InAppReview
