/*
 * Converts timestamps to and from text, and moves the clock on by one frame. Advance limits the
 * frame's length, scales it into game time, and saves that up until it is worth whole fixed steps.
 */
#include "Engine/Core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace Engine {

using namespace std::chrono;

std::string FormatDateTime(DateTime time) {
    // Rounding down, not towards zero, keeps the time of day positive for dates before 1970.
    const auto midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{time - midnight};
    const auto fraction = clock.subseconds().count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(),
                       fraction ? fmt::format(".{:03}", fraction) : "");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    static const std::regex pattern(R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{3}))?Z)");
    std::cmatch match;
    if (!std::regex_match(text.begin(), text.end(), match, pattern)) {
        return std::nullopt;
    }
    const auto number = [&](int group) { return match[group].matched ? std::stoi(match[group]) : 0; };
    const year_month_day date = year{number(1)} / number(2) / number(3);
    // The pattern lets through days such as 2030-02-30, which only this check refuses.
    if (!date.ok()) {
        return std::nullopt;
    }
    return sys_days{date} + hours{number(4)} + minutes{number(5)} + seconds{number(6)} + milliseconds{number(7)};
}

int Clock::Advance(float seconds) {
    ++_frameCount;
    // A stall of 0.5 seconds counts as 0.1, in real time too.
    _unscaledDeltaTime = std::clamp(seconds, 0.0f, LONGEST_FRAME);
    _deltaTime = _unscaledDeltaTime * std::max(TimeScale, 0.0f);
    _realTime += _unscaledDeltaTime;
    _gameTime += _deltaTime;

    _unsteppedTime += _deltaTime;
    const int steps = static_cast<int>(_unsteppedTime / FIXED_STEP);
    // The remainder carries over: 0.04 seconds gives 2 steps and leaves about 0.0067 for the next
    // frame.
    _unsteppedTime -= steps * static_cast<double>(FIXED_STEP);
    return steps;
}

}  // namespace Engine
