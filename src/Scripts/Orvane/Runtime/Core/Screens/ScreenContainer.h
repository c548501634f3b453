#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenOptions.h"
#include "Scripts/Orvane/Runtime/Core/Views/StackLayer.h"

namespace Orvane {

using IScreenContainerCallbackReceiver = IStackCallbackReceiver<Screen>;

/// The stack of screens. Only the top one shows; those below are kept, inactive, so that they come back without being
/// loaded again. A transition that is asked for during another is refused with a log message, and one that has nothing
/// to wait for ends inside the call.
class ScreenContainer final : public StackLayer<ScreenContainer, Screen> {
public:
    /// Bottom first.
    const std::vector<ViewRef<Screen>>& Screens() const { return _stack; }

    /// The template must carry a TScreen.
    template <std::derived_from<Screen> TScreen = Screen>
    Engine::Task<> PushAsync(ScreenOptions options, Args args = {}) {
        co_await PushAsyncInternal(ViewClass::Of<TScreen>(), std::move(options), std::move(args));
    }
    template <std::derived_from<Screen> TScreen = Screen>
    void Push(ScreenOptions options, Args args = {}) {
        PushAsync<TScreen>(std::move(options), std::move(args)).Forget();
    }

    /// The screen below shows once its art is ready, for it may have gone with the pages of an earlier scene; the top
    /// one stays until then. Not so when `revealsWhole` is false, for a screen that is popped at once too.
    Engine::Task<> PopAsync(bool playAnimation, Args args = {}, bool revealsWhole = true);
    void Pop(bool playAnimation, Args args = {}) { PopAsync(playAnimation, std::move(args)).Forget(); }

    /// Moves a stacked screen to the top and initialises it again. Does nothing for a path that is not stacked.
    Engine::Task<> BringToFrontAsync(ScreenOptions options, bool ignoreFront, Args args = {}) {
        co_await BringToFrontAsyncInternal(std::move(options), ignoreFront, std::move(args));
    }
    void BringToFront(ScreenOptions options, bool ignoreFront, Args args = {}) {
        BringToFrontAsync(std::move(options), ignoreFront, std::move(args)).Forget();
    }

    /// Releases the topmost screen of a path without any transition or hook.
    void DestroyRecentlyPushed(const std::string& resourcePath, bool ignoreFront = true);

private:
    void OnCreate() override { CollectReceivers(Node()); }

    // Callers never get these tasks themselves, so cannot stop one while EnterTop works with its lock.
    Engine::Task<> PushAsyncInternal(ViewClass screenClass, ScreenOptions options, Args args);
    Engine::Task<> BringToFrontAsyncInternal(ScreenOptions options, bool ignoreFront, Args args);
    /// The steps from the load callback on, which a push and a bring-to-front share.
    Engine::Task<> EnterTop(ViewRef<Screen> entering, ScreenOptions options, Args args, bool replacesTop,
                            TransitionLock* lock);

    bool _isActiveScreenStacked = false;
};

}  // namespace Orvane
