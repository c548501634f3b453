#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Component.h"
#include "Scripts/TimeManager/TickLoop.h"

namespace TimeManager {

/// Something that is ticked once a second of unscaled time.
class IUpdateInRealTime {
public:
    virtual ~IUpdateInRealTime() = default;
    /// `dt` is always 1, whatever time really passed.
    virtual void UpdateRealTime(float dt) = 0;
};

/// Something that is ticked about four times a second of game time.
class IUpdateInGameTime {
public:
    virtual ~IUpdateInGameTime() = default;
    /// `dt` is the game time gathered since the last tick, at least 0.25 s.
    virtual void UpdateInGameTime(float dt) = 0;
};

/// The game's two tick loops: in-game ticks, which follow the time scale and drive battles, and real-time ticks, which
/// drive countdowns and announce with `new_day` each new UTC day, and a clock set back to an earlier one. Reach it
/// through SingleBehaviour::Of.
///
/// A member is an Engine::Object that implements the loop's interface. It joins or leaves at that loop's next tick, and
/// is never ticked once it is destroyed.
class TimeUpdateService final : public Engine::Component {
public:
    template <std::derived_from<IUpdateInRealTime> Member>
    void RegisterUpdateRealTime(Member* member) {
        _realTimeUpdates.Enqueue({true, {member, *member}});
    }

    template <std::derived_from<IUpdateInRealTime> Member>
    void RemoveUpdateRealTime(Member* member) {
        _realTimeUpdates.Enqueue({false, {member, *member}});
    }

    template <std::derived_from<IUpdateInGameTime> Member>
    void RegisterUpdateInGameTime(Member* member) {
        _inGameTimeUpdates.Enqueue({true, {member, *member}});
    }

    template <std::derived_from<IUpdateInGameTime> Member>
    void RemoveUpdateInGameTime(Member* member) {
        _inGameTimeUpdates.Enqueue({false, {member, *member}});
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    Engine::Task<> RunRealTimeLoop();
    void AnnounceNewDay();

    TickLoop<IUpdateInRealTime> _realTimeUpdates;
    TickLoop<IUpdateInGameTime> _inGameTimeUpdates;
    Engine::DateTime _lastNewDayTime;
    float _deltaTime = 0;
};

}  // namespace TimeManager
