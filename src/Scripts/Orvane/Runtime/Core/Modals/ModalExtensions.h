#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/AnonymousStackHooks.h"

namespace Orvane {

using AnonymousModalLifecycleEvent = AnonymousStackLifecycleEvent<IModalLifecycleEvent>;
using AnonymousModalContainerCallbackReceiver = AnonymousStackCallbackReceiver<Modal>;

/// Listening to a modal with callbacks instead of a class.
namespace ModalExtensions {

inline auto AddLifecycleEvent(Modal& self, StackLifecycleCallbacks callbacks, int priority = 0) {
    return AddAnonymousLifecycleEvent<AnonymousModalLifecycleEvent>(self, std::move(callbacks), priority);
}

}  // namespace ModalExtensions

/// Watching a modal container with callbacks instead of a class.
namespace ModalContainerExtensions {

inline void AddCallbackReceiver(ModalContainer& self,
                                const AnonymousModalContainerCallbackReceiver::Callbacks& callbacks) {
    self.AddCallbackReceiver(std::make_shared<AnonymousModalContainerCallbackReceiver>(callbacks));
}

/// Watches the pushes and pops of one modal, for as long as the container lives.
inline void AddCallbackReceiver(ModalContainer& self, Modal& modal,
                                const AnonymousModalContainerCallbackReceiver::PartnerCallbacks& callbacks) {
    AddReceiverUntilDestroyed(self, std::make_shared<AnonymousModalContainerCallbackReceiver>(modal, callbacks),
                              self.Node());
}

}  // namespace ModalContainerExtensions
}  // namespace Orvane
