/*
 * Offers the rating while the prompt is armed and Rated is false, and requests the store's info at
 * that moment, ahead of the player's answer.
 */
#include "Scripts/InAppReview/InAppReviewService.h"

#include "Scripts/InAppReview/InAppReviewManager.h"
#include "common/SingleBehaviour.h"

namespace InAppReview {

bool InAppReviewService::CanShowInAppRating() {
    if (Collection().Rated || !_canShowRatting) {
        return false;
    }
    SingleBehaviour::Of<InAppReviewManager>().PrepareReview();
    return true;
}

void InAppReviewService::OnRateApp() {
    Collection().Rated = true;
    // Saved before the launch, so the answer does not depend on the flow.
    SavePlayerCollection();
    SingleBehaviour::Of<InAppReviewManager>().Rate();
}

}  // namespace InAppReview
