/*
 * Builds a container layer on a new object, makes it findable by name for as long as it lives, and
 * gives it up again when it is destroyed. Creation runs in a fixed order: check the name, make the
 * object and component, initialize, register. The lookup that registration writes to is the one
 * that the check reads.
 */
#pragma once

#include "Engine/Async/Waits.h"
#include "Scripts/Orvane/Runtime/Core/Views/CallbackReceivers.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayer.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLookup.h"
#include "Scripts/Orvane/Runtime/Core/Views/TransitionLock.h"

#include <stdexcept>

namespace Orvane {

/// A container layer of one concrete kind: made from a config, found by its name and watched by receivers.
template <class Container, class Receiver>
class NamedLayer : public ContainerLayer, public ContainerLookup<Container>, public CallbackReceivers<Receiver> {
public:
    /// Throws when a living container of this kind has the name.
    static Container& Create(const ContainerLayerConfig& layerConfig, Link<IContainerLayerManager> manager,
                             Engine::Ref<WayfarerSettings> settings) {
        // Checked before anything is made, so a duplicate name throws without leaving a stray
        // object behind.
        if (Lookup::Registered(layerConfig.name)) {
            throw std::invalid_argument("There is a " + Lookup::KindName() + " called `" + layerConfig.name +
                                        "` already.");
        }
        auto& container = CreateObject(layerConfig, manager, settings).template AddComponent<Container>();
        // The manager and the settings are moved only here, because CreateObject above still needs
        // them. Registration follows, so a layer whose Initialize throws never takes the name.
        container.Initialize(layerConfig, std::move(manager), std::move(settings));
        Lookup::RegisterName(layerConfig.name, container);
        return container;
    }

    /// Completes a frame after Create.
    static Engine::Task<Engine::Ref<Container>> CreateAsync(ContainerLayerConfig layerConfig,
                                                            Link<IContainerLayerManager> manager,
                                                            Engine::Ref<WayfarerSettings> settings) {
        const Engine::Ref<Container> container = Create(layerConfig, std::move(manager), std::move(settings));
        // The container is held by a Ref across this wait, since it may be destroyed before the
        // frame is over.
        co_await Engine::NextFrame();
        co_return container;
    }

protected:
    void OnDestroy() override {
        ContainerLayer::OnDestroy();
        // Frees the name, so that a later Create can use it again.
        Lookup::Unregister(static_cast<Container&>(*this));
    }

private:
    using Lookup = ContainerLookup<Container>;
};

}  // namespace Orvane
