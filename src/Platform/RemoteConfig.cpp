/*
 * Answers from the activated values first and the defaults second. Fetch fills a third map that
 * the getters do not read, so a setting changes only when Activate copies that map over and saves
 * it. Failures of the cloud or of the saved copy are logged, not thrown.
 */
#include "Platform/RemoteConfig.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/DocumentStore.h"
#include "Platform/SaveFiles.h"

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr const char* ACTIVE_FILE = "remote_config.json";

void Warn(const std::exception& error) {
    Engine::Log::Warning(fmt::format("[Remote config] {}", error.what()));
}

}  // namespace

RemoteConfig::RemoteConfig() {
    try {
        if (const auto text = Engine::App().FindInstance<SaveFiles>()->Read(ACTIVE_FILE)) {
            // Both start equal, so Activate without a successful Fetch changes nothing.
            _fetched = _active = ValueMap::FromJson(*text);
        }
    } catch (const std::exception& error) {
        Warn(error);
    }
}

Engine::Task<> RemoteConfig::SetDefaults(ValueMap defaults) {
    _defaults = std::move(defaults);
    return Engine::NextFrame();
}

Engine::Task<> RemoteConfig::Fetch() {
    try {
        const auto values =
            co_await Engine::App().FindInstance<DocumentStore>()->Document("remote_config", "values").Get();
        // A missing document counts as no values. A failed Get throws before this line, so the
        // values and the time of the last success stay.
        _fetched = values.value_or(ValueMap{});
        _fetchTime = Engine::App().Time().UtcNow();
        _status = FetchStatus::success;
    } catch (const std::exception& error) {
        Warn(error);
        _status = FetchStatus::failure;
    }
}

Engine::Task<> RemoteConfig::Activate() {
    co_await Engine::NextFrame();
    try {
        if (_active != _fetched) {
            _active = _fetched;
            Engine::App().FindInstance<SaveFiles>()->Write(ACTIVE_FILE, _active.ToJson());
        }
    } catch (const std::exception& error) {
        Warn(error);
    }
}

template <class T>
T RemoteConfig::Get(std::string_view key) const {
    for (const Value* value : {_active.Find(key), _defaults.Find(key)}) {
        // A value of another kind is passed over: with text activated and a number as the default,
        // GetLong returns the default.
        if (value && value->Find<T>()) {
            return value->As<T>();
        }
    }
    return {};
}

std::int64_t RemoteConfig::GetLong(std::string_view key) const {
    return Get<std::int64_t>(key);
}

bool RemoteConfig::GetBool(std::string_view key) const {
    return Get<bool>(key);
}

std::string RemoteConfig::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

}  // namespace Platform
