#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Orvane {

/// Tells its listeners when its object is destroyed.
class DestroyedEventDispatcher final : public Engine::Component {
public:
    Engine::Event<> OnDispatch;

private:
    void OnDestroy() override { OnDispatch.Invoke(); }
};

}  // namespace Orvane
