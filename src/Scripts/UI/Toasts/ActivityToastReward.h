#pragma once

#include "Scripts/Resource/ResourceItem.h"
#include "Scripts/UI/Toasts/ToastActivity.h"
#include "Scripts/UI/Toasts/ToastRewardElement.h"

namespace UI {

/// Shows single rewards over everything else. The game asks for one through UIService::ShowReward.
class ActivityToastReward final : public ToastActivity<ToastRewardElement, Resource::ResourceItem> {
public:
    void ShowToastReward(const Resource::ResourceItem& reward) { ShowToast(reward); }
};

}  // namespace UI
