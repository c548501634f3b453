#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Orvane/Runtime/Core/Shared/Args.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"
#include "Scripts/Orvane/Service/UIConstant.h"
#include "Scripts/Orvane/Service/ViewTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Resource {
struct ResourceItem;
}

/// The one door through which the game opens and closes its views. It tells the tutorial of each open and close that it
/// performs: the plain operations as soon as the transition has been started, those ending in Async when it has ended.
namespace UIService {

struct ScreenRequest {
    bool PlayAnim = false;
    /// Pops the top screen first, unless it is the only one. The screen comes once the pop has ended, which waits for
    /// the art of the screen that it reveals.
    bool DestroyOldScreen = false;
    Orvane::OnLoadCallback OnLoaded;
    Orvane::Args Args;
};

struct ModalRequest {
    bool PlayAnim = true;
    /// With no value the backdrop keeps its own setting.
    std::optional<bool> CloseWhenClickOnBackDrop = true;
    std::optional<float> BackDropAlpha = 0.7f;
    std::string Container = UIConstant::Modals;
    Orvane::Args Args;
};

struct ActivityRequest {
    bool PlayAnim = true;
    Orvane::OnLoadCallback OnLoaded;
    std::string Container = UIConstant::Activities;
    Orvane::Args Args;
};

/// An empty text stands for the usual one: "Notice", "Confirm", "Cancel".
struct ConfirmRequest {
    std::string TitleContent;
    std::string YesContent;
    std::string NoContent;
    /// Also runs when the dialog is left without an answer.
    std::function<void()> OnClickNo;
    bool HaveNoButton = true;
};

/// A screen that is already in the stack is brought to the front; any other is loaded, which takes a frame.
void OpenScreen(UI::ScreenType screenType, ScreenRequest request = {});
Engine::Task<> OpenScreenAsync(UI::ScreenType screenType, ScreenRequest request = {});
Engine::Task<> CloseScreenAsync(bool playAnim = false, Orvane::Args args = {});
/// Whether that screen is the top one.
bool IsScreenIsOpening(UI::ScreenType screenType);
bool IsScreenInTransition();
/// Waits for a running transition, then pops every screen. The tutorial is not told.
Engine::Task<> CloseAllCurrentScreen();

/// Refused, with a warning in the log, while another dialog is opening or closing.
void OpenModal(UI::ModalType modalType, ModalRequest request = {});
Engine::Task<> OpenModalAsync(UI::ModalType modalType, ModalRequest request = {});
/// Closes the dialog that holds `target` when it is the top one; does nothing while its container is in transition, nor
/// when another dialog covers it or it has gone already.
void CloseModal(Engine::SceneObject& target, bool playAnim = true);
Engine::Task<> CloseModalAsync(Engine::SceneObject& target, bool playAnim = true);
void CloseModal(bool playAnim = true, const std::string& modalContainer = UIConstant::Modals);
Engine::Task<> CloseModalAsync(bool playAnim = true, const std::string& modalContainer = UIConstant::Modals);
bool IsModalInTransition();
/// Waits for a running transition, then pops every dialog. The tutorial is not told.
Engine::Task<> CloseAllModal();

/// Does nothing when the activity is already shown.
void OpenActivity(UI::ActivityType activityType, ActivityRequest request = {});
Engine::Task<> OpenActivityAsync(UI::ActivityType activityType, ActivityRequest request = {});
void CloseActivity(Engine::SceneObject& target, UI::ActivityType activityType, bool playAnim = true);
Engine::Task<> CloseActivityAsync(Engine::SceneObject& target, UI::ActivityType activityType, bool playAnim = true);
void CloseActivity(UI::ActivityType activityType, bool playAnim = true,
                   const std::string& activityContainer = UIConstant::Activities);
Engine::Task<> CloseActivityAsync(UI::ActivityType activityType, bool playAnim = true,
                                  const std::string& activityContainer = UIConstant::Activities);
/// Held and not about to leave: an activity that waits to leave with the scene before the new one is not, and opening
/// it keeps it.
bool IsActivityShown(UI::ActivityType activityType, const std::string& activityContainer);

/// Dropped when it comes within 1.5 s of game time after the last one that was shown.
void ShowToastNotification(const std::string& content);
/// The toast that explains one of Base::LogicCode.
void ShowLogicCode(int logicCode);
/// Asks a question. The chosen action runs once the dialog has closed, so it should hold Refs rather than pointers.
void OpenModalPopupConfirm(std::string content, std::function<void()> onClickYes, ConfirmRequest request = {});
/// Shows what has been granted: in a dialog or, with `checkNumberReward`, a single reward as a toast.
void ShowRewards(const std::vector<Resource::ResourceItem>& rewards, bool checkNumberReward = true);
/// Reward toasts have a gate of their own, like that of the text toasts. No toast shows a sum of no money.
void ShowReward(const Resource::ResourceItem& reward);

}  // namespace UIService
