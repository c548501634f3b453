/*
 * Shows one tappable icon for each reward, hiding those of the previous call first.
 */
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Preview/PreviewService.h"

namespace UI {

void ModuleShowItemRewards::Bind(Engine::Fields& fields) {
    fields.Add("itemRewardSample", itemRewardSample);
    fields.Add("contentRect", contentRect);
}

void ModuleShowItemRewards::InitData(const std::vector<Resource::ResourceItem>& rewards) {
    itemRewardSample->Node().SetActive(false);
    _itemRewards.HideAll();
    for (const Resource::ResourceItem& reward : rewards) {
        ModuleItemReward& icon = _itemRewards.Take(*itemRewardSample, *contentRect);
        icon.InitData(reward);
        // The item is read from the tapped icon, and nothing is captured: the rewards passed in
        // may be gone by the time of a tap.
        icon.SetOnClick([](ModuleItemReward& tapped) { PreviewService::ShowPreviewItem(tapped.ResourceItem()); });
        icon.Node().SetActive(true);
    }
}

}  // namespace UI
