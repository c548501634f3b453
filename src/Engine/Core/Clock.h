#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// "2030-01-01T12:00:00Z", with milliseconds when there are any.
std::string FormatDateTime(DateTime time);
/// Reads what FormatDateTime writes.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The time of one run: frames, game time (which the time scale stretches), real time and the wall clock.
class Clock {
public:
    /// The scaled seconds that one fixed step stands for.
    static constexpr float FIXED_STEP = 1.0f / 60;
    static constexpr float LONGEST_FRAME = 0.1f;

    explicit Clock(std::function<DateTime()> wallClock) : _wallClock(std::move(wallClock)) {}

    DateTime UtcNow() const { return _wallClock(); }
    std::int64_t FrameCount() const { return _frameCount; }
    /// The scaled length of this frame in seconds.
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Scaled seconds since the run began.
    double GameTime() const { return _gameTime; }
    double RealTime() const { return _realTime; }

    /// Starts a frame and returns the number of fixed steps that are due in it.
    int Advance(float seconds);

    /// Counts from the next frame on; 0 stops game time.
    float TimeScale = 1;
    int TargetFrameRate = 60;
    bool VerticalSync = true;
    bool ScreenMaySleep = true;

private:
    std::function<DateTime()> _wallClock;
    std::int64_t _frameCount = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _gameTime = 0;
    double _realTime = 0;
    double _unsteppedTime = 0;
};

}  // namespace Engine
