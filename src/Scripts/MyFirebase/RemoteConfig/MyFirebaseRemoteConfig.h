#pragma once

#include "Engine/Async/Task.h"
#include "Platform/RemoteConfig.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace MyFirebase {

/// The game's remote settings: their defaults, and one fetch of the cloud's values in each run. A failed fetch leaves
/// the earlier values in force.
class MyFirebaseRemoteConfig final : public Engine::Object {
public:
    explicit MyFirebaseRemoteConfig(Platform::RemoteConfig& config) : _config(config) {}

    /// Sets the defaults and starts the fetch, without waiting for either.
    void Initialize();
    Engine::Task<> InitializeDefaultData();
    Engine::Task<> FetchDataAsync();
    Engine::Task<> FetchComplete(Engine::Task<> fetchTask);
    bool FetchCompleted() const { return _fetchCompleted; }

    std::int64_t GetLongValue(std::string_view key) const { return _config->GetLong(key); }
    bool GetBoolValue(std::string_view key) const { return _config->GetBool(key); }
    std::string GetStringValue(std::string_view key) const { return _config->GetString(key); }

private:
    Engine::Ref<Platform::RemoteConfig> _config;
    bool _fetchCompleted = false;
};

}  // namespace MyFirebase
