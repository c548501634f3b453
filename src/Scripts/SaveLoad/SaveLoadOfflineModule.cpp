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

std::string Stem(const std::string& file) {
    return std::filesystem::path{file}.stem();
}

/// Whether the player has to hear that progress cannot be saved.
enum class Notice { none, due, given };

/// What this run knows of the files, so that each is read once, and what it still owes them.
class KnownFiles {
public:
    KnownFiles() = default;
    KnownFiles(const KnownFiles&) = delete;
    KnownFiles& operator=(const KnownFiles&) = delete;
    /// The last chance to write what is owed is when the game closes. The files, with their faults, outlive this.
    ~KnownFiles() {
        if (Engine::App().FindInstance<Platform::SaveFiles>()) {
            WriteOwed();
        }
    }

    Platform::ValueMap& Content(const std::string& file) {
        const auto [known, added] = _contents.try_emplace(file);
        if (!added) {
            return known->second;
        }
        try {
            if (const auto text = Files().Read(file)) {
                _found.insert(file);
                known->second = Platform::ValueMap::FromJson(*text);
            }
        } catch (const std::system_error& error) {
            // Not damaged, only out of reach: starting that part anew over it would lose it.
            _unwritable.insert(file);
            Unreadable.emplace_back(Stem(file), error.code().message());
            Engine::Log::Error(fmt::format("[LOAD FROM DEVICE] {}; it is left as it is and not saved", error.what()));
        } catch (const std::exception& error) {
            SetAside(file, error.what());
        }
        return known->second;
    }

    /// Whether the file was there when it was read.
    bool WasFound(const std::string& file) const { return _found.contains(file); }

    void SetAside(const std::string& file, std::string_view problem) {
        _contents[file] = {};
        _found.erase(file);
        Damaged.push_back(Stem(file));
        try {
            Engine::Log::Error(fmt::format("[LOAD FROM DEVICE] {} cannot be read ({}); it is kept as {}", file, problem,
                                           Files().SetAside(file)));
        } catch (const std::exception& error) {
            _inTheWay.insert(file);
            Engine::Log::Error(
                fmt::format("[LOAD FROM DEVICE] {} cannot be read ({}) or moved ({})", file, problem, error.what()));
        }
        NoteUnsyncedFolder();
    }

    /// The file is written with the others of this frame, at its end.
    void Change(const std::string& file) {
        if (_unwritable.contains(file)) {
            return;
        }
        _owed.insert(file);
        if (!_isCommitDue && !Engine::App().IsQuitting()) {
            _isCommitDue = true;
            CommitAtEndOfFrame().Forget();
        }
    }

    /// Writes every owed file in one replacement, and syncs what an earlier one left unsynced.
    void WriteOwed() {
        try {
            if (Files().IsSyncOwed()) {
                Files().SyncOwed();
            }
            for (const std::string& file : std::set{_inTheWay}) {
                Files().SetAside(file);
                _inTheWay.erase(file);
            }
            std::vector<Platform::SaveFiles::Draft> drafts;
            for (const std::string& file : _owed) {
                drafts.push_back({file, Content(file).ToJson()});
            }
            if (!drafts.empty()) {
                Files().Commit(drafts);
            }
            _owed.clear();
        } catch (const std::exception& error) {
            Fail(error.what());
            return;
        }
        if (NoteUnsyncedFolder()) {
            return;
        }
        if (std::exchange(_isFailing, false)) {
            Engine::Log::Info("[SAVE TO DEVICE] everything owed is written at last");
        }
        _notice = Notice::none;
    }

    /// Tells the player, unless that would be too early for the interface or too late for the game.
    void TellIfDue() {
        if (_notice == Notice::due && IsReadyForNotices && !Engine::App().IsQuitting()) {
            _notice = Notice::given;
            UIService::ShowToastNotification(LocalizeService::GetLocalizedString("progress_not_saved"));
        }
    }

    bool IsFailing() const { return _isFailing; }

    std::vector<std::string> Damaged;
    std::vector<std::pair<std::string, std::string>> Unreadable;
    bool IsReadyForNotices = false;

private:
    /// A rename that a power cut could still undo is owed as a sync of the folder.
    bool NoteUnsyncedFolder() {
        if (Files().IsSyncOwed()) {
            Fail("the data folder cannot be synced");
        }
        return Files().IsSyncOwed();
    }

    void Fail(std::string_view problem) {
        if (!std::exchange(_isFailing, true)) {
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

    /// These keep no pointer to this object, but find the run's anew after each wait.
    static Engine::Task<> CommitAtEndOfFrame();
    static Engine::Task<> Retry();

    std::map<std::string, Platform::ValueMap> _contents;
    std::set<std::string> _found;
    /// Damaged files that could not be moved away yet, and so must not be written.
    std::set<std::string> _inTheWay;
    /// Files that could not be read, and so are never written.
    std::set<std::string> _unwritable;
    /// Files whose content has changed since they were last written.
    std::set<std::string> _owed;
    bool _isCommitDue = false;
    bool _isFailing = false;
    bool _isRetrying = false;
    Notice _notice = Notice::none;
};

KnownFiles& Known() {
    return Engine::App().Instance<KnownFiles>();
}

Engine::Task<> KnownFiles::CommitAtEndOfFrame() {
    // A wait ends after the update hooks of the next frame, between two callbacks, so never inside an action.
    co_await Engine::NextFrame();
    Known()._isCommitDue = false;
    Known().WriteOwed();
}

Engine::Task<> KnownFiles::Retry() {
    while (Known()._isFailing) {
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
    try {
        if (!entry) {
            // Of the other collection whose content it holds, the file is no copy either.
            if (Known().WasFound(file) && !filePath.empty()) {
                throw Platform::ConversionError("it holds no " + collectionName);
            }
            return false;
        }
        read(entry->As<Platform::ValueMap>());
        return true;
    } catch (const Platform::ConversionError& error) {
        Known().SetAside(file, error.what());
        return false;
    }
}

void SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath) {
    const std::string file = FileName(filePath);
    Known().Content(file).Set(collectionName, std::move(data));
    Known().Change(file);
}

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath) {
    const std::string file = FileName(filePath);
    if (Known().Content(file).Find(collectionName)) {
        Known().Content(file).Erase(collectionName);
        Known().Change(file);
    }
}

std::vector<std::string> TakeDamagedFiles() {
    return std::exchange(Known().Damaged, {});
}

std::vector<std::pair<std::string, std::string>> TakeUnreadableFiles() {
    return std::exchange(Known().Unreadable, {});
}

bool IsOwing() {
    return Known().IsFailing();
}

void StartNotices(bool isBusy) {
    Known().IsReadyForNotices = true;
    if (!isBusy) {
        Known().TellIfDue();
    }
}

}  // namespace SaveLoadOfflineModule
