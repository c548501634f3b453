#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/AnonymousStackHooks.h"

namespace Orvane {

using AnonymousScreenLifecycleEvent = AnonymousStackLifecycleEvent<IScreenLifecycleEvent>;
using AnonymousScreenContainerCallbackReceiver = AnonymousStackCallbackReceiver<Screen>;

/// Listening to a screen with callbacks instead of a class.
namespace ScreenExtensions {

inline auto AddLifecycleEvent(Screen& self, StackLifecycleCallbacks callbacks, int priority = 0) {
    return AddAnonymousLifecycleEvent<AnonymousScreenLifecycleEvent>(self, std::move(callbacks), priority);
}

}  // namespace ScreenExtensions

/// Watching a screen container with callbacks instead of a class.
namespace ScreenContainerExtensions {

inline void AddCallbackReceiver(ScreenContainer& self,
                                const AnonymousScreenContainerCallbackReceiver::Callbacks& callbacks) {
    self.AddCallbackReceiver(std::make_shared<AnonymousScreenContainerCallbackReceiver>(callbacks));
}

/// Watches the pushes and pops of one screen, for as long as the container lives.
inline void AddCallbackReceiver(ScreenContainer& self, Screen& screen,
                                const AnonymousScreenContainerCallbackReceiver::PartnerCallbacks& callbacks) {
    AddReceiverUntilDestroyed(self, std::make_shared<AnonymousScreenContainerCallbackReceiver>(screen, callbacks),
                              self.Node());
}

}  // namespace ScreenContainerExtensions
}  // namespace Orvane
