#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>

namespace SaveLoadOfflineModule {
namespace {

using Platform::SaveFiles;

SaveFiles& Files() {
    return *Engine::App().FindInstance<SaveFiles>();
}

std::string Stem(const std::string& file) {
    return std::filesystem::path{file}.stem();
}

/// Whether the player has to hear that progress cannot be saved.
enum class Notice { none, due, given };

/// What this run knows of the files, so that each is read once, and what it has changed since it last handed them to
/// the writer.
class KnownFiles {
public:
    KnownFiles() {
        if (SaveFiles* files = Engine::App().FindInstance<SaveFiles>()) {
            files->Told = [this](const SaveFiles::Outcome& outcome) { Hear(outcome); };
        }
    }
    KnownFiles(const KnownFiles&) = delete;
    KnownFiles& operator=(const KnownFiles&) = delete;
    /// The last chance to write is when the game closes, whatever scope is open. The files, with their faults, outlive
    /// this.
    ~KnownFiles() {
        if (SaveFiles* files = Engine::App().FindInstance<SaveFiles>()) {
            HandOver().Forget();
            files->Close();
            files->Told = nullptr;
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
            if (!std::exchange(_isMovingAside, true)) {
                MoveAsideLater().Forget();
            }
        }
    }

    /// The file goes to the writer after this frame, or after the last open scope.
    void MarkChanged(const std::string& file) {
        if (_unwritable.contains(file)) {
            return;
        }
        if (_changed.empty()) {
            _changedAt = std::chrono::steady_clock::now();
        }
        _changed.insert(file);
        if (!_isHandOverDue && OpenScopes == 0 && !Engine::App().IsQuitting()) {
            _isHandOverDue = true;
            HandOverAfterFrame().Forget();
        }
    }

    /// Turns every changed file into text for the writer, as one commit.
    Engine::Task<bool> HandOver() {
        std::vector<SaveFiles::Draft> drafts;
        for (auto file = _changed.begin(); file != _changed.end();) {
            // A damaged file that is still in its place must not be written over.
            if (_inTheWay.contains(*file)) {
                ++file;
                continue;
            }
            drafts.push_back({*file, Content(*file).ToJson()});
            file = _changed.erase(file);
        }
        Engine::Task<bool> written =
            drafts.empty() ? Engine::FromResult(!Files().IsFailing()) : Files().Hand(std::move(drafts), _changedAt);
        if (const auto heldBack = std::exchange(_heldBack, std::nullopt)) {
            Relay(written, *heldBack).Forget();
        }
        return written;
    }

    /// The answer to a scope that closes inside another: the commit of the outermost one.
    Engine::Task<bool> HeldBack() {
        if (!_heldBack) {
            _heldBack.emplace();
        }
        return _heldBack->GetTask();
    }

    /// Tells the player, unless that would be too early for the interface or too late for the game.
    void TellIfDue() {
        if (_notice == Notice::due && IsReadyForNotices && !Engine::App().IsQuitting()) {
            _notice = Notice::given;
            UIService::ShowToastNotification(LocalizeService::GetLocalizedString("progress_not_saved"));
        }
    }

    std::vector<std::string> Damaged;
    std::vector<std::pair<std::string, std::string>> Unreadable;
    bool IsReadyForNotices = false;
    int OpenScopes = 0;

private:
    /// What the writer tells: a failure is logged once and told to the player once, until everything is written.
    void Hear(const SaveFiles::Outcome& outcome) {
        if (outcome.IsWritten) {
            if (std::exchange(_hasFailed, false)) {
                Engine::Log::Info("[SAVE TO DEVICE] everything owed is written at last");
            }
            _notice = Notice::none;
            return;
        }
        if (!std::exchange(_hasFailed, true)) {
            Engine::Log::Error(fmt::format("[SAVE TO DEVICE] ERROR: {}", outcome.Problem));
        }
        if (_notice == Notice::none) {
            _notice = Notice::due;
        }
        TellIfDue();
    }

    static Engine::Task<> Relay(Engine::Task<bool> written, Engine::TaskSource<bool> answer) {
        answer.SetResult(co_await written);
    }

    /// These keep no pointer to this object, but find the run's anew after each wait.
    static Engine::Task<> HandOverAfterFrame();
    static Engine::Task<> MoveAsideLater();

    std::map<std::string, Platform::ValueMap> _contents;
    std::set<std::string> _found;
    /// Damaged files that could not be moved away yet, and so must not be written.
    std::set<std::string> _inTheWay;
    /// Files that could not be read, and so are never written.
    std::set<std::string> _unwritable;
    /// Files whose content has changed since they were last handed to the writer.
    std::set<std::string> _changed;
    /// When the first of them changed.
    std::chrono::steady_clock::time_point _changedAt;
    std::optional<Engine::TaskSource<bool>> _heldBack;
    bool _isHandOverDue = false;
    bool _isMovingAside = false;
    /// Whether the writer's last word was a failure.
    bool _hasFailed = false;
    Notice _notice = Notice::none;
};

KnownFiles& Known() {
    return Engine::App().Instance<KnownFiles>();
}

Engine::Task<> KnownFiles::HandOverAfterFrame() {
    // A wait ends after the update hooks of the next frame, between two callbacks, so never inside an action.
    co_await Engine::NextFrame();
    Known()._isHandOverDue = false;
    if (Known().OpenScopes == 0) {
        Known().HandOver().Forget();
    }
}

Engine::Task<> KnownFiles::MoveAsideLater() {
    while (!Known()._inTheWay.empty()) {
        co_await Engine::DelayRealTime(SaveFiles::RETRY_SECONDS);
        for (const std::string& file : std::set{Known()._inTheWay}) {
            try {
                Files().SetAside(file);
                Known()._inTheWay.erase(file);
            } catch (const std::exception&) {
                // Still in the way; the next round tries again.
            }
        }
        if (Known()._inTheWay.empty() && !Known()._changed.empty() && Known().OpenScopes == 0) {
            Known().HandOver().Forget();
        }
    }
    Known()._isMovingAside = false;
}

/// The file of `filePath`, or the file that collections share when it is empty.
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
            // A collection's own file that holds another collection's content is no copy of either; a shared file
            // simply lacks the entry until it is first saved.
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
    Known().MarkChanged(file);
}

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath) {
    const std::string file = FileName(filePath);
    if (Known().Content(file).Find(collectionName)) {
        Known().Content(file).Erase(collectionName);
        Known().MarkChanged(file);
    }
}

SaveScope::SaveScope() {
    ++Known().OpenScopes;
}

SaveScope::~SaveScope() {
    Close().Forget();
}

Engine::Task<bool> SaveScope::Close() {
    KnownFiles* known = std::exchange(_isOpen, false) ? Engine::App().FindInstance<KnownFiles>() : nullptr;
    if (!known) {
        return Engine::FromResult(true);
    }
    return --known->OpenScopes > 0 ? known->HeldBack() : known->HandOver();
}

std::vector<std::string> TakeDamagedFiles() {
    return std::exchange(Known().Damaged, {});
}

std::vector<std::pair<std::string, std::string>> TakeUnreadableFiles() {
    return std::exchange(Known().Unreadable, {});
}

void StartNotices(bool isBusy) {
    Known().IsReadyForNotices = true;
    if (!isBusy) {
        Known().TellIfDue();
    }
}

}  // namespace SaveLoadOfflineModule
