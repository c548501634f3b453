/*
 * Gives the trackers one way to send: UnlessCheater checks the account and contains errors, and
 * the two kinds of event are built on it.
 */
#include "Scripts/Tracking/Tracker.h"

#include "Engine/Core/Log.h"
#include "Platform/Analytics.h"
#include "Platform/Attribution.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tracking/Firebase/FirebaseUserPropertyTracker.h"

namespace Tracking {

void UnlessCheater(const std::function<void()>& send) {
    // The guard encloses the check too, so an error while reading the account is also logged and
    // nothing is sent.
    Engine::Log::Guard([&] {
        if (!PlayerService::AuthService().IsCheater()) {
            send();
        }
    });
}

void LogAnalyticsEvent(std::string_view name, const Platform::ValueMap& parameters) {
    // Wraps the finished map in a function so that both overloads share one path.
    LogAnalyticsEvent(name, [&] { return parameters; });
}

void LogAnalyticsEvent(std::string_view name, const std::function<Platform::ValueMap()>& parameters) {
    UnlessCheater([&] {
        // The refresh comes first so that the event is recorded against current properties. It has
        // its own guard, so its failure does not stop the event.
        Singleton::Of<FirebaseUserPropertyTracker>().SetUserProperties();
        Singleton::Of<Platform::Analytics>().LogEvent(name, parameters());
    });
}

void LogAttributionEvent(std::string_view name, const Platform::ValueMap& values) {
    UnlessCheater([&] { Singleton::Of<Platform::Attribution>().SendEvent(name, values); });
}

}  // namespace Tracking
