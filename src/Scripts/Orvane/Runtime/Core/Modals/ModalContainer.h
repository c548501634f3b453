#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalBackdrop.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalOptions.h"
#include "Scripts/Orvane/Runtime/Core/Views/StackLayer.h"

namespace Orvane {

using IModalContainerCallbackReceiver = IStackCallbackReceiver<Modal>;

/// The stack of dialogs. All of them stay visible, each on a backdrop of its own. A transition that is asked for during
/// another is refused with a warning, and one that has nothing to wait for ends inside the call.
class ModalContainer final : public StackLayer<ModalContainer, Modal> {
public:
    /// Bottom first.
    const std::vector<ViewRef<Modal>>& Modals() const { return _stack; }
    /// Between transitions one for each modal, or none at all when the settings turn backdrops off.
    const std::vector<ViewRef<ModalBackdrop>>& Backdrops() const { return _backdrops; }

    /// The template must carry a T.
    template <std::derived_from<Modal> T = Modal>
    Engine::Task<> PushAsync(ModalOptions options, Args args = {}) {
        co_await PushAsyncInternal(ViewClass::Of<T>(), std::move(options), std::move(args));
    }
    template <std::derived_from<Modal> T = Modal>
    void Push(ModalOptions options, Args args = {}) {
        PushAsync<T>(std::move(options), std::move(args)).Forget();
    }

    Engine::Task<> PopAsync(bool playAnimation, Args args = {});
    void Pop(bool playAnimation, Args args = {}) { PopAsync(playAnimation, std::move(args)).Forget(); }

    /// Moves a stacked modal to the top and initialises it again. Does nothing for a path that is not stacked.
    Engine::Task<> BringToFrontAsync(ModalOptions options, bool ignoreFront, Args args = {}) {
        co_await BringToFrontAsyncInternal(std::move(options), ignoreFront, std::move(args));
    }
    void BringToFront(ModalOptions options, bool ignoreFront, Args args = {}) {
        BringToFrontAsync(std::move(options), ignoreFront, std::move(args)).Forget();
    }

    /// Releases the topmost modal of a path and its backdrop without any hook. Not for use during a transition.
    void DestroyRecentlyPushed(const std::string& resourcePath, bool ignoreFront = true);
    std::string GetBackdropResourcePath(const std::string& resourcePath) const;

private:
    void OnCreate() override;
    void OnInitialize() override;
    void OnDestroy() override;

    // Callers never get these tasks themselves, so cannot stop one while EnterTop works with its lock.
    Engine::Task<> PushAsyncInternal(ViewClass modalClass, ModalOptions options, Args args);
    Engine::Task<> BringToFrontAsyncInternal(ModalOptions options, bool ignoreFront, Args args);
    void PlaceBackdropOnTop(const ViewRef<ModalBackdrop>& backdrop, const ModalOptions& options);
    /// The steps from the load callback on, which a push and a bring-to-front share.
    Engine::Task<> EnterTop(ViewRef<Modal> entering, Engine::Ref<ModalBackdrop> backdrop, WindowOptions options,
                            Args args, TransitionLock* lock);
    /// Puts a backdrop back behind the modal of that index after a transition that failed.
    void RestoreBackdrop(const ViewRef<ModalBackdrop>& backdrop, int index);

    std::vector<ViewRef<ModalBackdrop>> _backdrops;
    bool _disableBackdrop = false;
};

}  // namespace Orvane
