/*
 * Turns durations into countdown text, and seconds or moments into plain numbers and back into
 * durations.
 */
#include "Scripts/TimeManager/TimeExtension.h"

#include "Scripts/Localize/LocalizeService.h"

#include <fmt/format.h>

namespace TimeExtension {

using TimeManager::TimeSpan;

std::string ToStringForDisplay(TimeSpan time, bool showDays) {
    const std::chrono::hh_mm_ss clock{std::max(time, TimeSpan::zero())};
    const auto hours = clock.hours().count();
    const std::string rest = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
    // The hours are not wrapped at 24, so 51 hours give 2 days and 51 % 24 = 3 hours.
    if (const auto days = hours / 24; days > 0 && showDays) {
        return fmt::format("{} {:02}:{}", LocalizeService::GetLocalizedString(LocalizeConstant::X_DAY, days),
                           hours % 24, rest);
    }
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>{seconds});
}

std::int64_t TimeInSeconds(Engine::DateTime time, std::int64_t delta) {
    // Rounding down also holds before the base: half a second earlier gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(time - TimeConstant::TimeBase).count() + delta;
}

std::int64_t TimeInMilliseconds(Engine::DateTime time, std::int64_t delta) {
    // This conversion is implicit, so it compiles only while DateTime's unit converts to
    // milliseconds without loss.
    return std::chrono::milliseconds{time - TimeConstant::TimeBase}.count() + delta;
}

}  // namespace TimeExtension
