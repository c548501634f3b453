/*
 * Moves the stack of screens from one state to the next by push, bring-to-front and pop. Each
 * transition takes a lock, awaits the hooks and animations of both screens in turn, and commits
 * the lock right after the stack has its new content. Guards made with AtEnd check for that commit
 * when the task ends, early or not, and then settle the screens in the new state or put the old
 * one back. Push and bring-to-front differ only in where the screen comes from and share EnterTop
 * for the rest.
 */
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"

#include "Engine/Core/Log.h"

namespace Orvane {
namespace {
constexpr std::string_view BUSY = "Cannot transition because there is a screen already in transition.";
}

Engine::Task<> ScreenContainer::PushAsyncInternal(ViewClass screenClass, ScreenOptions options, Args args) {
    RequirePath(options.options.resourcePath);
    if (IsInTransition()) {
        Engine::Log::Error(BUSY);
        co_return;
    }
    // Taken before the load is awaited, so that a second transition asked for during the load is
    // refused.
    TransitionLock lock = Lock();
    const ViewRef<Screen> entering = co_await RequireViewAsync<Screen>(screenClass, options.options);
    // Until the commit the loaded screen is not part of the lasting stack, so a push that ends
    // early has to discard it here.
    const auto undo = AtEnd(*this, [&] {
        if (!lock.IsCommitted()) {
            Discard(entering);
        }
    });
    // The flag still describes the present top. After a push of A with stack false, a push of B
    // takes A out and leaves only B.
    co_await EnterTop(entering, options, args, !_isActiveScreenStacked, &lock);
}

Engine::Task<> ScreenContainer::BringToFrontAsyncInternal(ScreenOptions options, bool ignoreFront, Args args) {
    const auto index = IndexToMove(options.options.resourcePath, ignoreFront);
    if (!index) {
        co_return;
    }
    if (IsInTransition()) {
        Engine::Log::Error(BUSY);
        co_return;
    }
    TransitionLock lock = Lock();
    const ViewRef<Screen> moved = TakeAt(_stack, *index);
    // The screen is already out of the stack here, so the index equals the new size only if it was
    // the top: of three screens, index 2 leaves a size of 2.
    const bool wasTop = *index == std::ssize(_stack);
    const int siblingIndex = moved.View->Node().SiblingIndex();
    const auto undo = AtEnd(*this, [&] {
        if (lock.IsCommitted() || !moved.View) {
            return;
        }
        // EnterTop's own guard has run by now and settled the screen below as the one that stays.
        // The moved screen goes back on top of it, so that has to be reversed.
        if (const auto below = Partner(0); below && wasTop) {
            below->Settle(false);
        }
        // The index is held to the present size, as the stack may have become shorter during the
        // waits: index 2 with one screen left inserts at 1.
        _stack.insert(_stack.begin() + std::min<std::ptrdiff_t>(*index, std::ssize(_stack)), moved);
        moved.View->Settle(wasTop);
        moved.View->Node().SetSiblingIndex(siblingIndex);
    });
    moved.View->Settings = Settings;
    RemoveView(moved.View.Get());
    // When the top screen itself is moved, the one that exits lay below it and so was stacked.
    co_await EnterTop({moved.View, moved.ResourcePath, options.options.poolingPolicy}, options, args,
                      !_isActiveScreenStacked && !wasTop, &lock);
}

Engine::Task<> ScreenContainer::EnterTop(ViewRef<Screen> entering, ScreenOptions options, Args args, bool replacesTop,
                                         TransitionLock* lock) {
    const Engine::Ref<Screen> enter = entering.View;
    const bool playAnimation = options.options.playAnimation;
    if (options.options.onLoaded) {
        options.options.onLoaded(*enter, args);
    }
    co_await enter->AfterLoadAsync(Node(), args);

    // Looked up only after the load step has been awaited, so that it is the top of that moment.
    // It is null when the stack is empty, and the exit steps are then skipped.
    const Engine::Ref<Screen> exit = Partner(0);
    const ViewRef<Screen> exiting = exit ? Current() : ViewRef<Screen>{};
    bool releasesExit = false;
    bool changed = false;
    // Without the change the old top stays and the entering screen is settled as hidden; with it,
    // the other way round. A replaced screen is destroyed here, at the very end, so that its exit
    // and release steps can still use it.
    const auto tidy = AtEnd(*this, [&] {
        Settle(exit, !changed, changed);
        Settle(enter, changed, changed);
        if (releasesExit) {
            DestroyAndForget(exiting);
        }
    });

    Notify(&Receiver::BeforePush, enter, exit, args);
    if (exit) {
        co_await exit->BeforeExitAsync(true, args);
    }
    co_await enter->BeforeEnterAsync(true, args);
    co_await enter->ArtAsync();
    if (exit) {
        co_await exit->ExitAsync(true, playAnimation, enter.Get());
    }
    co_await enter->EnterAsync(true, playAnimation, exit.Get());

    // Take stands last in the condition, so a screen that is to stay covered is never removed from
    // the stack.
    releasesExit = replacesTop && exit && Take(exiting);
    _stack.push_back(entering);
    _isActiveScreenStacked = options.stack;
    changed = true;
    // From here on the callers' guards undo nothing, and the hooks below already meet the new
    // stack.
    lock->Commit();

    if (exit) {
        exit->AfterExit(true, args);
    }
    enter->AfterEnter(true, args);
    Notify(&Receiver::AfterPush, enter, exit, args);
    // The screen is tested again, because the hooks that just ran may have destroyed it.
    if (releasesExit && exit) {
        co_await exit->BeforeReleaseAsync();
    }
}

Engine::Task<> ScreenContainer::PopAsync(bool playAnimation, Args args, bool revealsWhole) {
    if (_stack.empty()) {
        Engine::Log::Error("Cannot transition because there is no screen loaded on the stack.");
        co_return;
    }
    if (IsInTransition()) {
        Engine::Log::Warning(BUSY);
        co_return;
    }
    TransitionLock lock = Lock();
    const ViewRef<Screen> exiting = Current();
    const Engine::Ref<Screen> exit = Partner(0);
    // Null when only one screen is stacked; the pop then skips the enter steps and leaves the
    // stack empty.
    const Engine::Ref<Screen> enter = Partner(1);
    bool releasesExit = false;
    const auto tidy = AtEnd(*this, [&] {
        Settle(exit, !lock.IsCommitted(), lock.IsCommitted());
        Settle(enter, lock.IsCommitted(), lock.IsCommitted());
        if (releasesExit) {
            DestroyAndForget(exiting);
        }
    });

    Notify(&Receiver::BeforePop, enter, exit, args);
    if (exit) {
        co_await exit->BeforeExitAsync(false, args);
    }
    if (enter) {
        co_await enter->BeforeEnterAsync(false, args);
        if (revealsWhole) {
            co_await enter->ArtAsync();
        }
    }
    if (exit) {
        co_await exit->ExitAsync(false, playAnimation, enter.Get());
    }
    if (enter) {
        co_await enter->EnterAsync(false, playAnimation, exit.Get());
    }

    releasesExit = Take(exiting);
    // A screen that lay below another was covered, not replaced, so it counts as stacked. With A
    // below a passing B, a pop of B and a push of C give A, C.
    _isActiveScreenStacked = true;
    lock.Commit();

    if (exit) {
        exit->AfterExit(false, args);
    }
    if (enter) {
        enter->AfterEnter(false, args);
    }
    Notify(&Receiver::AfterPop, enter, exit, args);
    if (exit) {
        co_await exit->BeforeReleaseAsync();
    }
}

void ScreenContainer::DestroyRecentlyPushed(const std::string& resourcePath, bool ignoreFront) {
    if (const auto index = IndexToMove(resourcePath, ignoreFront)) {
        DestroyAndForget(TakeAt(_stack, *index));
    }
}

}  // namespace Orvane
