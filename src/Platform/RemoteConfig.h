#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Value.h"

#include <cstdint>
#include <string>

namespace Platform {

enum class FetchStatus { pending, success, failure };

/// Settings that can be changed without a new release: the fields of the cloud document remote_config/values. Those
/// that were activated last are kept in remote_config.json.
class RemoteConfig final : public Engine::Object {
public:
    RemoteConfig();

    Engine::Task<> SetDefaults(ValueMap defaults);
    /// Always asks the cloud. It completes either way, and LastFetchStatus tells how it went.
    Engine::Task<> Fetch();
    /// Puts the fetched values in force.
    Engine::Task<> Activate();

    FetchStatus LastFetchStatus() const { return _status; }
    Engine::DateTime FetchTime() const { return _fetchTime; }

    /// The activated value, or else the default; zero, false or empty when neither is of that kind.
    std::int64_t GetLong(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

private:
    template <class T>
    T Get(std::string_view key) const;

    ValueMap _defaults;
    ValueMap _fetched;
    ValueMap _active;
    FetchStatus _status = FetchStatus::pending;
    Engine::DateTime _fetchTime;
};

}  // namespace Platform
