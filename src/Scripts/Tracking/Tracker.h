#pragma once

#include "Platform/Value.h"

#include <functional>
#include <string_view>

// What the trackers have in common. Each is reached with Singleton::Of, and none disturbs the game.
namespace Tracking {

/// Runs `send` unless the account is marked as a cheater, and logs what it throws. The others below go through it.
void UnlessCheater(const std::function<void()>& send);

/// Refreshes the user properties first. Parameters that take work to find are given as a function.
void LogAnalyticsEvent(std::string_view name, const Platform::ValueMap& parameters = {});
void LogAnalyticsEvent(std::string_view name, const std::function<Platform::ValueMap()>& parameters);

void LogAttributionEvent(std::string_view name, const Platform::ValueMap& values = {});

}  // namespace Tracking
