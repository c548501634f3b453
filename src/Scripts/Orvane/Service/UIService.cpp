#include "Scripts/Orvane/Service/UIService.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Names.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"

namespace UIService {
namespace {

using Engine::EnumName;
using Engine::Ref;
using Engine::Task;
using MessagePubSub::TutorialMessageId;
using Orvane::ActivityContainer;
using Orvane::ModalContainer;
using Orvane::ScreenContainer;

/// Every operation is written once, as a flow; this is all that tells its plain form from its awaitable one.
enum class Form { plain, awaited };

/// What an operation waits for before it tells the tutorial.
Task<> Step(Form form, Task<> transition) {
    if (form == Form::awaited) {
        return transition;
    }
    transition.Forget();
    return {};
}

Ref<ScreenContainer> Screens() {
    return ScreenContainer::Find(UIConstant::Screens);
}

Task<> PopScreen(Form form, bool playAnim, Orvane::Args args) {
    const std::string path = Screens()->Current().ResourcePath;
    co_await Step(form, Screens()->PopAsync(playAnim, args));
    MessageExtension::Pub(TutorialMessageId::on_screen_close, path);
}

Task<> ShowScreen(Form form, UI::ScreenType screenType, ScreenRequest request) {
    const std::string path = EnumName(screenType);
    const Orvane::ScreenOptions options(path, request.PlayAnim, request.OnLoaded);
    const Ref<ScreenContainer> screens = Screens();
    if (request.DestroyOldScreen && screens->Screens().size() >= 2) {
        // Awaited in either form: a pop that waits for the art of the screen below would refuse what follows.
        co_await PopScreen(Form::awaited, request.PlayAnim, request.Args);
    }
    if (int index = 0; screens->FindIndexOfRecentlyPushed(path, index)) {
        const std::string covered = screens->Current().ResourcePath;
        co_await Step(form, screens->BringToFrontAsync(options, true, request.Args));
        MessageExtension::Pub(TutorialMessageId::on_screen_close, covered);
    } else {
        co_await Step(form, screens->PushAsync(options, request.Args));
    }
    MessageExtension::Pub(TutorialMessageId::on_screen_open, screenType);
}

Task<> PushModal(Form form, UI::ModalType modalType, ModalRequest request) {
    const Orvane::ModalOptions options(EnumName(modalType), request.PlayAnim, {}, form == Form::awaited,
                                       request.BackDropAlpha, request.CloseWhenClickOnBackDrop);
    const Ref<ModalContainer> modals = ModalContainer::Find(request.Container);
    co_await Step(form, modals->PushAsync(options, request.Args));
    MessageExtension::Pub(TutorialMessageId::on_modal_open, modalType);
}

Task<> PopModal(Form form, Ref<ModalContainer> modals, bool playAnim) {
    const std::string path = modals->Current().ResourcePath;
    co_await Step(form, modals->PopAsync(playAnim));
    MessageExtension::Pub(TutorialMessageId::on_modal_close, path);
}

Task<> PopModalOf(Form form, Engine::SceneObject& target, bool playAnim) {
    const Ref<ModalContainer> modals = ModalContainer::Of(target);
    // A dialog that closes itself once an answer has come may have been covered or closed meanwhile; it must close
    // neither the one on top of it nor, from an empty stack, anything at all.
    const bool isTop =
        !modals->Modals().empty() && modals->Current().View && target.IsWithin(modals->Current().View->Node());
    return modals->IsInTransition() || !isTop ? Task<>{} : PopModal(form, modals, playAnim);
}

Task<> ShowActivity(Form form, UI::ActivityType activityType, ActivityRequest request) {
    if (IsActivityShown(activityType, request.Container)) {
        co_return;
    }
    const Orvane::ActivityOptions options(EnumName(activityType), request.PlayAnim, request.OnLoaded,
                                          form == Form::awaited);
    const Ref<ActivityContainer> activities = ActivityContainer::Find(request.Container);
    co_await Step(form, activities->ShowAsync(options, request.Args));
    MessageExtension::Pub(TutorialMessageId::on_activity_open, activityType);
}

Task<> HideActivity(Form form, Ref<ActivityContainer> activities, UI::ActivityType activityType, bool playAnim) {
    co_await Step(form, activities->HideAsync(EnumName(activityType), playAnim));
    MessageExtension::Pub(TutorialMessageId::on_activity_close, activityType);
}

template <class Container, class Stack, class PopOne>
Task<> PopAll(Ref<Container> container, Stack stack, PopOne pop) {
    while (container && (container->IsInTransition() || !std::invoke(stack, *container).empty())) {
        // A pop during a transition would be refused, and asking again at once would never end.
        const Task<> step = container->IsInTransition() ? Engine::NextFrame() : pop(*container);
        co_await step;
    }
}

}  // namespace

// A plain form never waits, so its flow is done on return, but for a screen whose pop waits for art; Result hands the
// caller what it may have thrown.

void OpenScreen(UI::ScreenType screenType, ScreenRequest request) {
    const Task<> flow = ShowScreen(Form::plain, screenType, std::move(request));
    // Only a pop that waits for art holds the rest back, which then goes on by itself.
    flow.IsDone() ? flow.Result() : flow.Forget();
}

Task<> OpenScreenAsync(UI::ScreenType screenType, ScreenRequest request) {
    return ShowScreen(Form::awaited, screenType, std::move(request));
}

Task<> CloseScreenAsync(bool playAnim, Orvane::Args args) {
    return PopScreen(Form::awaited, playAnim, std::move(args));
}

bool IsScreenIsOpening(UI::ScreenType screenType) {
    const Ref<ScreenContainer> screens = Screens();
    return screens && !screens->Screens().empty() && screens->Current().ResourcePath == EnumName(screenType);
}

bool IsScreenInTransition() {
    return Screens()->IsInTransition();
}

Task<> CloseAllCurrentScreen() {
    // Each screen that a pop reveals goes with the next pop, so none waits for its art.
    return PopAll(Screens(), &ScreenContainer::Screens,
                  [](ScreenContainer& screens) { return screens.PopAsync(false, {}, false); });
}

void OpenModal(UI::ModalType modalType, ModalRequest request) {
    PushModal(Form::plain, modalType, std::move(request)).Result();
}

Task<> OpenModalAsync(UI::ModalType modalType, ModalRequest request) {
    return PushModal(Form::awaited, modalType, std::move(request));
}

void CloseModal(Engine::SceneObject& target, bool playAnim) {
    PopModalOf(Form::plain, target, playAnim).Result();
}

Task<> CloseModalAsync(Engine::SceneObject& target, bool playAnim) {
    return PopModalOf(Form::awaited, target, playAnim);
}

void CloseModal(bool playAnim, const std::string& modalContainer) {
    PopModal(Form::plain, ModalContainer::Find(modalContainer), playAnim).Result();
}

Task<> CloseModalAsync(bool playAnim, const std::string& modalContainer) {
    return PopModal(Form::awaited, ModalContainer::Find(modalContainer), playAnim);
}

bool IsModalInTransition() {
    return ModalContainer::Find(UIConstant::Modals)->IsInTransition();
}

Task<> CloseAllModal() {
    return PopAll(ModalContainer::Find(UIConstant::Modals), &ModalContainer::Modals,
                  [](ModalContainer& modals) { return modals.PopAsync(false); });
}

void OpenActivity(UI::ActivityType activityType, ActivityRequest request) {
    ShowActivity(Form::plain, activityType, std::move(request)).Result();
}

Task<> OpenActivityAsync(UI::ActivityType activityType, ActivityRequest request) {
    return ShowActivity(Form::awaited, activityType, std::move(request));
}

void CloseActivity(Engine::SceneObject& target, UI::ActivityType activityType, bool playAnim) {
    HideActivity(Form::plain, ActivityContainer::Of(target), activityType, playAnim).Result();
}

Task<> CloseActivityAsync(Engine::SceneObject& target, UI::ActivityType activityType, bool playAnim) {
    return HideActivity(Form::awaited, ActivityContainer::Of(target), activityType, playAnim);
}

void CloseActivity(UI::ActivityType activityType, bool playAnim, const std::string& activityContainer) {
    HideActivity(Form::plain, ActivityContainer::Find(activityContainer), activityType, playAnim).Result();
}

Task<> CloseActivityAsync(UI::ActivityType activityType, bool playAnim, const std::string& activityContainer) {
    return HideActivity(Form::awaited, ActivityContainer::Find(activityContainer), activityType, playAnim);
}

bool IsActivityShown(UI::ActivityType activityType, const std::string& activityContainer) {
    const Ref<ActivityContainer> activities = ActivityContainer::Find(activityContainer);
    const std::string path{EnumName(activityType)};
    return activities->Activities().contains(path) && !activities->IsLeaving(path);
}

}  // namespace UIService
