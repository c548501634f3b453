/*
 * Puts built-in values under the remote settings and then tries once to replace them with the
 * cloud's. Initialize starts two independent tasks: one sets the defaults, the other fetches, and
 * FetchComplete decides whether the fetched values are activated. The getters in the header read
 * straight from the shared _config, so they need no copy here to follow an activation.
 */
#include "Scripts/MyFirebase/RemoteConfig/MyFirebaseRemoteConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Scripts/MyFirebase/RemoteConfig/RemoteConfigParam.h"

#include <fmt/format.h>

namespace MyFirebase {

void MyFirebaseRemoteConfig::Initialize() {
    InitializeDefaultData().Forget();
    FetchDataAsync().Forget();
}

Engine::Task<> MyFirebaseRemoteConfig::InitializeDefaultData() {
    using namespace RemoteConfigParam;
    // The type of each default matches the getter meant to read it: 12 goes with GetLongValue,
    // true with GetBoolValue.
    co_await _config->SetDefaults({
        {GAME_VERSION, "1.0.0"},
        {CAPPING_TIME_INTER, 12},
        {CAPPING_TIME_APP_OPEN, 15},
        {AD_ID_APP_OPEN, ""},
        {AD_ID_NATIVE, ""},
        {AD_ID_MREC, ""},
        {ON_OFF_APP_OPEN, true},
        {ON_OFF_BANNER, true},
        {ON_OFF_NATIVE, true},
        {ON_OFF_MREC, true},
        {ON_OFF_INTER, true},
        {LEVEL_SHOW_RATE, 1},
        {SHOW_RATE_OFF, false},
        {FIRST_TIME_SHOW_INTER, 1},
        {FIRST_TIME_SHOW_APP_OPEN, 30},
    });
    Engine::Log::Info("RemoteConfig configured and ready!");
}

Engine::Task<> MyFirebaseRemoteConfig::FetchDataAsync() {
    Engine::Log::Info("[Remote config] Fetching data...");
    const Engine::Task<> fetch = _config->Fetch();
    co_await fetch;
    co_await FetchComplete(fetch);
}

// Activates only when the task is done and the last status is success. A task still running, or
// any other status, is logged and leaves _fetchCompleted false.
Engine::Task<> MyFirebaseRemoteConfig::FetchComplete(Engine::Task<> fetchTask) {
    _fetchCompleted = fetchTask.IsDone() && _config->LastFetchStatus() == Platform::FetchStatus::success;
    if (!fetchTask.IsDone()) {
        Engine::Log::Error("Retrieval hasn't finished.");
    } else if (!_fetchCompleted) {
        Engine::Log::Error(fmt::format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
                                       Engine::EnumName(_config->LastFetchStatus())));
    } else {
        co_await _config->Activate();
        Engine::Log::Info(fmt::format("Remote data loaded and ready for use. Last fetch time {0}.",
                                      Engine::FormatDateTime(_config->FetchTime())));
    }
}

}  // namespace MyFirebase
