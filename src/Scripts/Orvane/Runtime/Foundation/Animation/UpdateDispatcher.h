#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/IAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"

#include <functional>
#include <vector>

namespace Orvane {

enum class DeltaTimeType { Unscaled, Timescaled };

/// Maps the length of a frame to the time by which a target moves on.
using CalcDeltaTime = std::function<float(float)>;

/// Updates plain objects once a frame, in the order in which they were registered.
class UpdateDispatcher final : public Engine::Component {
public:
    /// Made on first use, and again when its object was destroyed.
    static UpdateDispatcher& Instance();

    Orvane::DeltaTimeType DeltaTimeType() const { return _deltaTimeType; }
    void SetDeltaTime(Orvane::DeltaTimeType type) { _deltaTimeType = type; }
    void Register(Link<IUpdatable> target, CalcDeltaTime calcDeltaTime = {});
    /// Removes the first registration of the target.
    void Unregister(const Link<IUpdatable>& target);

private:
    struct Registration {
        Link<IUpdatable> Target;
        CalcDeltaTime Calc;
    };

    void Update() override;

    Orvane::DeltaTimeType _deltaTimeType = DeltaTimeType::Unscaled;
    std::vector<Registration> _targets;
};

/// The kind of time that the dispatcher runs on.
namespace AnimationUpdateDeltaTime {

inline void Set(DeltaTimeType type) {
    UpdateDispatcher::Instance().SetDeltaTime(type);
}

inline DeltaTimeType Get() {
    return UpdateDispatcher::Instance().DeltaTimeType();
}

}  // namespace AnimationUpdateDeltaTime
}  // namespace Orvane
