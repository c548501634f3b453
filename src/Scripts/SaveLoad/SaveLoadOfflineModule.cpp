#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace SaveLoadOfflineModule {
namespace {

/// How often the files that could not be written are tried again, in seconds of real time.
constexpr float RETRY_SECONDS = 3;

Platform::SaveFiles& Files() {
    return *Engine::App().FindInstance<Platform::SaveFiles>();
}

/// Whether the player has to hear that progress cannot be saved.
enum class Notice { none, due, given };

/// What this run knows of the files, so that each is read once, and what it still owes them.
class KnownFiles {
public:
    KnownFiles() = default;
    KnownFiles(const KnownFiles&) = delete;
    KnownFiles& operator=(const KnownFiles&) = delete;
    /// The last chance to write what is owed is when the game closes.
    ~KnownFiles() {
        if (Engine::App().FindInstance<Platform::SaveFiles>()) {
            WriteOwed();
        }
    }

    Platform::ValueMap& Content(const std::string& file) {
        const auto [known, added] = _contents.try_emplace(file);
        try {
            if (const auto text = added ? Files().Read(file) : std::nullopt) {
                known->second = Platform::ValueMap::FromJson(*text);
            }
        } catch (const std::exception& error) {
            SetAside(file, error.what());
        }
        return known->second;
    }

    void SetAside(const std::string& file, std::string_view problem) {
        _contents[file] = {};
        Damaged.push_back(std::filesystem::path{file}.stem());
        try {
            Engine::Log::Error(fmt::format("[LOAD FROM DEVICE] {} cannot be read ({}); it is kept as {}", file, problem,
                                           Files().SetAside(file)));
        } catch (const std::exception& error) {
            _inTheWay.insert(file);
            Engine::Log::Error(
                fmt::format("[LOAD FROM DEVICE] {} cannot be read ({}) or moved ({})", file, problem, error.what()));
        }
    }

    /// A file that cannot be written is owed, and tried again until it is.
    bool Write(const std::string& file) {
        try {
            if (_inTheWay.contains(file)) {
                Files().SetAside(file);
                _inTheWay.erase(file);
            }
            Files().Write(file, Content(file).ToJson());
        } catch (const std::exception& error) {
            Owe(file, error.what());
            return false;
        }
        if (_owed.erase(file) > 0) {
            Engine::Log::Info(fmt::format("[SAVE TO DEVICE] {} is written at last", file));
        }
        if (_owed.empty()) {
            _notice = Notice::none;
        }
        return true;
    }

    void WriteOwed() {
        for (const std::string& file : std::set{_owed}) {
            Write(file);
        }
    }

    /// Tells the player, unless that would be too early for the interface or too late for the game.
    void TellIfDue() {
        if (_notice == Notice::due && IsReadyForNotices && !Engine::App().IsQuitting()) {
            _notice = Notice::given;
            UIService::ShowToastNotification(LocalizeService::GetLocalizedString("progress_not_saved"));
        }
    }

    std::vector<std::string> Damaged;
    bool IsReadyForNotices = false;

private:
    void Owe(const std::string& file, std::string_view problem) {
        if (_owed.insert(file).second) {
            Engine::Log::Error(fmt::format("[SAVE TO DEVICE] ERROR: {}", problem));
        }
        if (_notice == Notice::none) {
            _notice = Notice::due;
        }
        TellIfDue();
        if (!_isRetrying && !Engine::App().IsQuitting()) {
            _isRetrying = true;
            Retry().Forget();
        }
    }

    /// Keeps no pointer to this object, but finds the run's anew after each wait.
    static Engine::Task<> Retry();

    std::map<std::string, Platform::ValueMap> _contents;
    /// Damaged files that could not be moved away yet, and so must not be written.
    std::set<std::string> _inTheWay;
    std::set<std::string> _owed;
    bool _isRetrying = false;
    Notice _notice = Notice::none;
};

KnownFiles& Known() {
    return Engine::App().Instance<KnownFiles>();
}

Engine::Task<> KnownFiles::Retry() {
    while (!Known()._owed.empty()) {
        co_await Engine::DelayRealTime(RETRY_SECONDS);
        Known().WriteOwed();
    }
    Known()._isRetrying = false;
}

std::string FileName(const std::string& filePath) {
    return filePath.empty() ? fmt::format("save{}", Platform::SaveFiles::EXTENSION) : filePath;
}

}  // namespace

bool LoadFromDevice(const std::string& collectionName, const std::function<void(const Platform::ValueMap&)>& read,
                    const std::string& filePath) {
    const std::string file = FileName(filePath);
    const Platform::Value* entry = Known().Content(file).Find(collectionName);
    if (!entry) {
        return false;
    }
    try {
        read(entry->As<Platform::ValueMap>());
        return true;
    } catch (const Platform::ConversionError& error) {
        Known().SetAside(file, error.what());
        return false;
    }
}

bool SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath) {
    const std::string file = FileName(filePath);
    Known().Content(file).Set(collectionName, std::move(data));
    return Known().Write(file);
}

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath) {
    const std::string file = FileName(filePath);
    if (Known().Content(file).Find(collectionName)) {
        Known().Content(file).Erase(collectionName);
        Known().Write(file);
    }
}

std::vector<std::string> TakeDamagedFiles() {
    return std::exchange(Known().Damaged, {});
}

void StartNotices(bool isBusy) {
    Known().IsReadyForNotices = true;
    if (!isBusy) {
        Known().TellIfDue();
    }
}

}  // namespace SaveLoadOfflineModule
