// The part of UIService that shows toasts, questions and rewards.
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/UI/Dialogs/ModalConfirm.h"
#include "Scripts/UI/Toasts/ActivityToastNotification.h"
#include "Scripts/UI/Toasts/ActivityToastReward.h"

#include <fmt/format.h>

namespace UIService {

using LocalizeService::GetLocalizedString;
using Resource::ResourceItem;

namespace {

/// Hands the content to the toast activity, or opens the activity with it.
template <class Toasts, class Content>
void ShowToast(UI::ActivityType type, void (Toasts::*show)(const Content&), const Content& content) {
    const Engine::Ref<Orvane::ActivityContainer> layer =
        Orvane::ActivityContainer::Find(UIConstant::ActivitiesNotification);
    // A toast activity that the layer already holds takes the content directly. OpenActivity does
    // nothing for an activity that is already shown, so the new content would be lost there.
    if (Engine::Ref<Toasts> toasts; layer->TryGet(Engine::EnumName(type), toasts)) {
        ((*toasts).*show)(content);
    } else {
        // With no activity to call yet, the first content travels as its opening argument.
        OpenActivity(type, {.Container = UIConstant::ActivitiesNotification, .Args = Orvane::Args{content}});
    }
}

// The fallback is a localization key, while a text given by the caller is used as it stands and
// must already be localized.
std::string TextOr(std::string text, std::string_view defaultKey) {
    return text.empty() ? GetLocalizedString(defaultKey) : std::move(text);
}

}  // namespace

void ShowToastNotification(const std::string& content) {
    ShowToast(UI::ActivityType::activity_toast_notification, &UI::ActivityToastNotification::ShowToastNotification,
              content);
}

void ShowLogicCode(int logicCode) {
    // The number becomes part of the localization key, not of the text, so each code needs an
    // entry of its own.
    ShowToastNotification(GetLocalizedString(fmt::format(LocalizeConstant::LOGIC_CODE, logicCode)));
}

// Returns without waiting for the answer, which comes through the two actions. Only the title and
// the button texts have defaults; an empty content stays empty.
void OpenModalPopupConfirm(std::string content, std::function<void()> onClickYes, ConfirmRequest request) {
    UI::ModalConfirmMessage message{.title = TextOr(std::move(request.TitleContent), LocalizeConstant::NOTICE),
                                    .content = std::move(content),
                                    .haveNoBtn = request.HaveNoButton,
                                    .onYesAction = std::move(onClickYes),
                                    .onNoAction = std::move(request.OnClickNo),
                                    .yesContent = TextOr(std::move(request.YesContent), LocalizeConstant::CONFIRM),
                                    .noContent = TextOr(std::move(request.NoContent), LocalizeConstant::CANCEL)};
    // The other ModalRequest defaults apply, so the backdrop has an alpha of 0.7 and a tap on it
    // closes the dialog.
    OpenModal(UI::ModalType::modal_confirm, {.Args = Orvane::Args{std::move(message)}});
}

// With the flag set, one reward becomes a toast and three open the dialog; with it cleared, even
// one opens the dialog. An empty list shows nothing.
void ShowRewards(const std::vector<ResourceItem>& rewards, bool checkNumberReward) {
    if (checkNumberReward && rewards.size() == 1) {
        ShowReward(rewards.front());
    } else if (!rewards.empty()) {
        // Unlike the confirm dialog, this one does not close on a backdrop tap.
        OpenModal(UI::ModalType::modal_show_rewards,
                  {.CloseWhenClickOnBackDrop = false, .BackDropAlpha = 0, .Args = Orvane::Args{rewards}});
    }
}

void ShowReward(const ResourceItem& reward) {
    // Money comes in amounts; a toast of none tells the player nothing.
    if (reward.ResourceType == Resource::ResourceType::money && !reward.ResourceBigNumber.IsGreaterThanZero()) {
        return;
    }
    // Only money is tested for its amount; a reward of another type reaches the toast whatever its
    // amount.
    ShowToast(UI::ActivityType::activity_toast_reward, &UI::ActivityToastReward::ShowToastReward, reward);
}

}  // namespace UIService
