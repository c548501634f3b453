/*
 * Picks the preview modal by the reward's type and passes it the resource id.
 */
#include "Scripts/Preview/PreviewService.h"

#include "Scripts/Orvane/Service/UIService.h"

namespace PreviewService {

void ShowPreviewItem(const Resource::ResourceItem& resourceItem) {
    // Both modals read their id from argument 0, so one request fits either.
    const UIService::ModalRequest request{.Args = Orvane::Args{resourceItem.ResourceId}};
    if (resourceItem.ResourceType == Resource::ResourceType::item) {
        UIService::OpenModal(UI::ModalType::modal_preview_item, request);
    } else if (resourceItem.ResourceType == Resource::ResourceType::pet) {
        UIService::OpenModal(UI::ModalType::modal_preview_pet, request);
    }
}

}  // namespace PreviewService
