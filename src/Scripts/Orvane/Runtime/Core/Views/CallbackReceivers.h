#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Orvane/Runtime/Foundation/DestroyedEventDispatcher.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"
#include "Scripts/Orvane/Runtime/Foundation/SceneObjectExtensions.h"

#include <algorithm>
#include <vector>

namespace Orvane {

/// The observers of a container's transitions, called in the order in which they were added.
template <class Receiver>
class CallbackReceivers {
public:
    void AddCallbackReceiver(Link<Receiver> receiver) { _callbackReceivers.push_back(std::move(receiver)); }

    void RemoveCallbackReceiver(const Link<Receiver>& receiver) {
        if (const auto found = std::ranges::find(_callbackReceivers, receiver); found != _callbackReceivers.end()) {
            _callbackReceivers.erase(found);
        }
    }

protected:
    /// Adds the components of the object that are receivers.
    void CollectReceivers(const Engine::SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* receiver = dynamic_cast<Receiver*>(component.get())) {
                AddCallbackReceiver({*receiver, *component});
            }
        }
    }

    template <class Callback, class... Values>
    void Notify(Callback callback, const Values&... values) const {
        // A copy, because receivers may come and go while they are called.
        for (const Link<Receiver>& receiver : std::vector(_callbackReceivers)) {
            if (receiver) {
                ((*receiver).*callback)(values...);
            }
        }
    }

private:
    std::vector<Link<Receiver>> _callbackReceivers;
};

/// Adds a receiver that leaves the container again when `subject` is destroyed.
template <class Container, class Receiver>
void AddReceiverUntilDestroyed(Container& container, std::shared_ptr<Receiver> receiver, Engine::SceneObject& subject) {
    SceneObjectExtensions::GetOrAddComponent<DestroyedEventDispatcher>(subject).OnDispatch.Add(
        &container, [&container, receiver] { container.RemoveCallbackReceiver(receiver); });
    container.AddCallbackReceiver(receiver);
}

}  // namespace Orvane
