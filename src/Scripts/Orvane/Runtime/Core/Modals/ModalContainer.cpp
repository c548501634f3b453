/*
 * Keeps modals and their backdrops in two parallel lists and runs the transitions that change
 * them. A push, a pop or a move to the front takes the lock, awaits its steps, updates the stack
 * and commits. Cleanup registered with AtEnd looks at that commit: without it, the lists are put
 * back as they were. Outside a transition an index into one list fits the other, unless backdrops
 * are turned off.
 */
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

namespace Orvane {
namespace {
constexpr std::string_view BUSY = "Cannot transition because there is a modal already in transition.";
}

void ModalContainer::OnCreate() {
    SceneObjectExtensions::GetOrAddComponent<Engine::RectMask>(Node());
}

void ModalContainer::OnInitialize() {
    CollectReceivers(Node());
    // Read once and kept, because the lists stay parallel only if a push and the later pop of the
    // same modal agree on whether there is a backdrop.
    _disableBackdrop = Settings->DisableModalBackdrop();
}

void ModalContainer::OnDestroy() {
    StackLayer::OnDestroy();
    // The list is emptied before the loop, so nothing that runs during Discard can find or alter
    // the entries being released.
    for (const auto& backdrop : std::exchange(_backdrops, {})) {
        Discard(backdrop);
    }
}

std::string ModalContainer::GetBackdropResourcePath(const std::string& resourcePath) const {
    return Settings->ModalBackdropResourcePath(resourcePath);
}

Engine::Task<> ModalContainer::PushAsyncInternal(ViewClass modalClass, ModalOptions options, Args args) {
    RequirePath(options.options.resourcePath);
    if (IsInTransition()) {
        Engine::Log::Warning(BUSY);
        co_return;
    }
    // Declared before the cleanup below, so it is destroyed after it and the cleanup can still ask
    // whether the transition was committed.
    TransitionLock lock = Lock();
    std::optional<ViewRef<ModalBackdrop>> backdrop;
    std::optional<ViewRef<Modal>> entering;
    const auto undo = AtEnd(*this, [&] {
        if (lock.IsCommitted()) {
            return;
        }
        if (entering) {
            Discard(*entering);
        }
        if (backdrop) {
            // Drops the backdrop if it was already placed. With two modals stacked, a placed
            // backdrop makes three entries and the resize returns to two; if it was loaded but not
            // placed, there are two already and nothing changes.
            _backdrops.resize(_stack.size());
            DestroyAndForget(*backdrop);
        }
    });

    if (!_disableBackdrop) {
        const WindowOptions backdropOptions{GetBackdropResourcePath(options.modalBackdropResourcePath),
                                            options.options.playAnimation,
                                            {},
                                            options.options.loadAsync};
        backdrop = co_await RequireViewAsync<ModalBackdrop>(ViewClass::Of<ModalBackdrop>(), backdropOptions);
        // Placed before the modal is attached: Setup makes the backdrop the last child, and the
        // modal has to come after it to lie on top.
        PlaceBackdropOnTop(*backdrop, options);
    }
    entering = co_await RequireViewAsync<Modal>(modalClass, options.options);
    co_await EnterTop(*entering, backdrop ? backdrop->View : nullptr, options.options, args, &lock);
}

Engine::Task<> ModalContainer::BringToFrontAsyncInternal(ModalOptions options, bool ignoreFront, Args args) {
    const auto index = IndexToMove(options.options.resourcePath, ignoreFront);
    if (!index) {
        co_return;
    }
    if (IsInTransition()) {
        Engine::Log::Warning(BUSY);
        co_return;
    }
    TransitionLock lock = Lock();
    // Read while the entry is still in the stack; the cleanup needs it to restore the drawing
    // order.
    const int siblingIndex = _stack[*index].View->Node().SiblingIndex();
    const ViewRef<Modal> moved = TakeAt(_stack, *index);
    const auto backdrop = _disableBackdrop ? ViewRef<ModalBackdrop>{} : TakeAt(_backdrops, *index);
    const auto undo = AtEnd(*this, [&] {
        if (lock.IsCommitted()) {
            return;
        }
        // Normally the old index. The limit keeps the insertion valid if the stack has become
        // shorter in the meantime.
        const int place = std::min(*index, static_cast<int>(_stack.size()));
        _stack.insert(_stack.begin() + place, moved);
        RestoreBackdrop(backdrop, place);
        if (backdrop.View) {
            // The backdrop moves first, then the modal. Take three pairs B0 M0 B1 M1 B2 M2, with
            // M1 at sibling index 3: if B1 and M1 now sit at the end, putting B1 at 2 and then M1
            // at 3 gives the old order again.
            backdrop.View->Node().SetSiblingIndex(siblingIndex - 1);
        }
        if (moved.View) {
            moved.View->Settle(true);
            moved.View->Node().SetSiblingIndex(siblingIndex);
        }
    });

    moved.View->Settings = Settings;
    RemoveView(moved.View.Get());
    if (!_disableBackdrop) {
        RemoveView(backdrop.View.Get());
        PlaceBackdropOnTop(backdrop, options);
    }
    // The entry keeps its path but takes the pooling policy of the new options. A failed move puts
    // back the old entry with its old policy.
    co_await EnterTop({moved.View, moved.ResourcePath, options.options.poolingPolicy}, backdrop.View, options.options,
                      args, &lock);
}

void ModalContainer::PlaceBackdropOnTop(const ViewRef<ModalBackdrop>& backdrop, const ModalOptions& options) {
    backdrop.View->Setup(Node(), options.backdropAlpha, options.closeWhenClickOnBackdrop);
    // Must be set before the backdrop enters, since its GetAnimation falls back on these settings.
    backdrop.View->Settings = Settings;
    _backdrops.push_back(backdrop);
}

void ModalContainer::RestoreBackdrop(const ViewRef<ModalBackdrop>& backdrop, int index) {
    if (_disableBackdrop || _stack.empty()) {
        return;
    }
    // Expects the modal to be back in the stack already. With three modals and index 1, the resize
    // leaves two backdrops, cutting off the copy that a failed move had put on top, and the
    // insertion makes three again.
    _backdrops.resize(_stack.size() - 1);
    _backdrops.insert(_backdrops.begin() + index, backdrop);
    if (backdrop.View) {
        backdrop.View->EnterAsync(false).Forget();
    }
}

Engine::Task<> ModalContainer::EnterTop(ViewRef<Modal> entering, Engine::Ref<ModalBackdrop> backdrop,
                                        WindowOptions options, Args args, TransitionLock* lock) {
    const Engine::Ref<Modal> enter = entering.View;
    if (options.onLoaded) {
        options.onLoaded(*enter, args);
    }
    co_await enter->AfterLoadAsync(Node(), args);

    // The entering modal is not stacked yet, so this is the present top, which is about to be
    // covered, or null for an empty stack.
    const Engine::Ref<Modal> exit = Partner(0);
    bool changed = false;
    const auto tidy = AtEnd(*this, [&] {
        // The covered modal stays up whatever happens, while the entering one does so only if it
        // reached the stack. The flag is captured by reference, so its final value counts.
        Settle(exit, true, changed);
        Settle(enter, changed, changed);
    });

    Notify(&Receiver::BeforePush, enter, exit, args);
    if (exit) {
        co_await exit->BeforeExitAsync(true, args);
    }
    co_await enter->BeforeEnterAsync(true, args);
    co_await enter->ArtAsync(backdrop);
    if (backdrop) {
        co_await backdrop->EnterAsync(options.playAnimation);
    }
    if (exit) {
        co_await exit->ExitAsync(true, options.playAnimation, enter.Get());
    }
    co_await enter->EnterAsync(true, options.playAnimation, exit.Get());

    // Stacked only after the awaited steps, any of which may fail. Nothing is awaited between this
    // and the commit, so the caller's cleanup cannot meet a half-finished change, and the hooks
    // below already see the new stack.
    _stack.push_back(entering);
    changed = true;
    lock->Commit();

    if (exit) {
        exit->AfterExit(true, args);
    }
    enter->AfterEnter(true, args);
    Notify(&Receiver::AfterPush, enter, exit, args);
}

Engine::Task<> ModalContainer::PopAsync(bool playAnimation, Args args) {
    if (_stack.empty()) {
        Engine::Log::Error("Cannot transition because there is no modal loaded on the stack.");
        co_return;
    }
    if (IsInTransition()) {
        Engine::Log::Warning(BUSY);
        co_return;
    }
    TransitionLock lock = Lock();
    const ViewRef<Modal> exiting = Current();
    const Engine::Ref<Modal> exit = Partner(0);
    const Engine::Ref<Modal> enter = Partner(1);
    // The backdrop leaves its list at once, but the modal stays stacked until the exit steps are
    // done. During a pop from three modals there are thus three modals and two backdrops, and a
    // failure restores the backdrop at index 2.
    const auto backdrop =
        _disableBackdrop ? ViewRef<ModalBackdrop>{} : TakeAt(_backdrops, static_cast<int>(_backdrops.size()) - 1);
    if (backdrop.View) {
        backdrop.View->Settings = Settings;
    }
    const auto tidy = AtEnd(*this, [&] {
        const bool changed = lock.IsCommitted();
        Settle(exit, !changed, changed);
        Settle(enter, true, changed);
        if (!changed) {
            RestoreBackdrop(backdrop, static_cast<int>(_stack.size()) - 1);
            return;
        }
        // Reached only when the task ends, after BeforeReleaseAsync, so the exiting modal still
        // exists for its last hook. It also happens if that hook fails, because the pop is
        // committed by then.
        DestroyAndForget(exiting);
        if (!_disableBackdrop) {
            DestroyAndForget(backdrop);
        }
    });

    Notify(&Receiver::BeforePop, enter, exit, args);
    if (exit) {
        co_await exit->BeforeExitAsync(false, args);
    }
    // Null when the last modal is popped, as nothing lies beneath it.
    if (enter) {
        co_await enter->BeforeEnterAsync(false, args);
    }
    if (exit) {
        co_await exit->ExitAsync(false, playAnimation, enter.Get());
    }
    if (enter) {
        co_await enter->EnterAsync(false, playAnimation, exit.Get());
    }
    if (backdrop.View) {
        co_await backdrop.View->ExitAsync(playAnimation);
    }

    // From here on the pop is final: a later failure no longer brings the modal back.
    Take(exiting);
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

void ModalContainer::DestroyRecentlyPushed(const std::string& resourcePath, bool ignoreFront) {
    const auto index = IndexToMove(resourcePath, ignoreFront);
    if (!index) {
        return;
    }
    DestroyAndForget(TakeAt(_stack, *index));
    if (!_disableBackdrop) {
        // The same index is taken from both lists, which keeps each remaining modal paired with
        // its own backdrop.
        DestroyAndForget(TakeAt(_backdrops, *index));
    }
}

}  // namespace Orvane
