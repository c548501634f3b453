#pragma once

#include "Engine/Async/Task.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Troubles of the disk that are made to happen, for the driver and for tests. They belong to the save files, so that
/// the last write of a closing game meets them too.
struct DiskFaults {
    /// Every write fails as it would on a full disk.
    bool IsFull = false;
    /// Every sync, of a file or of the folder, takes SLOW_SYNC, as on a laptop's slow flash or a spinning disk.
    bool IsSlow = false;
    /// The next so many syncs of the folder fail as they would on a failing disk.
    int FailingSyncs = 0;
    /// Files whose sync fails as it would on a failing disk.
    std::set<std::string, std::less<>> Unsyncable;
    /// Files whose reading fails with that error number.
    std::map<std::string, int, std::less<>> Unreadable;
};

/// A value that two threads share, reached only under its lock: `faults->IsFull = true` holds it for the statement.
template <class T>
class Guarded {
public:
    class Access {
    public:
        Access(std::mutex& mutex, T& value) : _lock(mutex), _value(&value) {}
        T* operator->() const { return _value; }
        T& operator*() const { return *_value; }

    private:
        std::unique_lock<std::mutex> _lock;
        T* _value;
    };

    Access Lock() { return {_mutex, _value}; }
    Access operator->() { return Lock(); }

private:
    std::mutex _mutex;
    T _value;
};

/// The files of the data folder, which this run has to itself.
///
/// Several files are replaced as one: each new one is written and synced beside the old as `<name>.tmp`, the set is
/// recorded in the journal `saves.journal`, which is synced with the folder, then every draft is renamed over its file,
/// the folder is synced and the journal dropped. A kill or a power cut at any moment leaves the old files or the new
/// ones, for a start that finds a journal finishes its renames first, and only when each file that it names is
/// accounted for.
///
/// The game never writes in its frame: it hands the new text to the folder's one writer thread, which commits what it
/// is given in order. Text handed over while a commit runs waits, and joins whatever else comes meanwhile, newest text
/// of each file first, into the next commit. The writer keeps what it could not write and tries again whenever it is
/// asked to, with anything newer in its place; what it has to tell comes to the main thread, at the next frame.
class SaveFiles {
public:
    static constexpr std::string_view EXTENSION = ".json";
    static constexpr std::string_view JOURNAL = "saves.journal";
    /// No saved game comes near this: a late game's largest file, its items, holds a few kilobytes, and even forty
    /// thousand owned items take under three megabytes.
    static constexpr std::int64_t LARGEST_FILE = 64 << 20;
    static constexpr int SLOW_SYNC_MS = 40;
    /// How often a writer that is failing is asked to try again, in seconds of real time.
    static constexpr float RETRY_SECONDS = 3;
    /// How long a closing game waits for the writer before it goes without it.
    static constexpr double CLOSING_SECONDS = 10;

    /// A file that is there but holds no file's content: a link to nothing, a folder, a pipe, a device, or one far
    /// larger than any saved game.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// One file's new content.
    struct Draft {
        std::string Name;
        std::string Content;
    };

    /// What the writer has done so far, for the benchmarks.
    struct Statistics {
        int Commits = 0;
        double SlowestCommitMs = 0;
        /// The longest time from a change to the end of the commit that wrote it.
        double LongestLagMs = 0;
    };

    /// What the writer tells the game of one attempt.
    struct Outcome {
        /// Everything handed over so far is on disk, and safe from a power cut.
        bool IsWritten = true;
        /// Why not, for the log.
        std::string Problem;
    };

    /// Creates the folder and locks it, finishes a replacement that a kill cut short, and sets aside drafts, journals
    /// and files in their places that are no files. Throws when another copy of the game holds the folder, and, with a
    /// message for the player, when a file of it cannot be read or moved out of the way: the game then stops rather
    /// than start anew over that file.
    explicit SaveFiles(std::filesystem::path folder, DiskFaults faults = {});
    SaveFiles(const SaveFiles&) = delete;
    SaveFiles& operator=(const SaveFiles&) = delete;
    /// Closes as Close does.
    ~SaveFiles();

    /// None when the file does not exist. Throws Damaged for a file that can never be read, and std::system_error for
    /// one that cannot be read now. Reads only a regular file, and never more than LARGEST_FILE.
    std::optional<std::string> Read(const std::string& name) const;
    /// Hands the files over to the writer, to be replaced together; `changedAt` is when the first of them changed. The
    /// task says, from a later frame, whether the commit that took them wrote them; when it did not, the writer keeps
    /// them and tries again.
    Engine::Task<bool> Hand(std::vector<Draft> drafts,
                            std::chrono::steady_clock::time_point changedAt = std::chrono::steady_clock::now());
    /// Hands one file over, for a service that needs no answer: a failure is told as any other.
    void Write(const std::string& name, std::string_view content);
    /// Replaces the files together and durably, on the calling thread. Throws std::system_error, and then each file is
    /// the old one, unless some were renamed already: then the journal stays, the next commit or start finishes the
    /// renames first, and until then the folder holds neither set. Once it returns every file is the new one, and safe
    /// from a power cut unless IsSyncOwed().
    void Commit(std::span<const Draft> drafts);
    /// Moves a file out of harm's way, under a name that no file has yet, and returns that name. Throws
    /// std::system_error when the file is still in its place.
    std::string SetAside(const std::string& name);

    /// True after a rename whose folder could not be synced: a power cut may still undo it.
    bool IsSyncOwed() const;
    /// Syncs the folder that a rename left unsynced. Throws std::system_error.
    void SyncOwed();

    /// True from a commit that failed until everything handed over is written.
    bool IsFailing() const;
    /// Blocks until the writer has nothing left to try, or for `seconds` at most; true when it is idle. For closing,
    /// and for tests and tools that look at the folder.
    bool WaitUntilIdle(double seconds) const;
    /// Makes a last attempt at everything owed and ends the writer, waiting CLOSING_SECONDS for it at most; the log
    /// says when a disk holds the game longer. What the writer had to tell is told before it returns.
    void Close();

    /// Called on the main thread with each outcome of the writer.
    std::function<void(const Outcome&)> Told;

    Guarded<DiskFaults>& Faults();
    Statistics Measured() const;

    class Disk;

private:
    /// Hands the writer's outcomes out, and asks it to try again when it is due; true while it still has work.
    bool Deliver();
    static Engine::Task<> Watch();

    std::shared_ptr<Disk> _disk;
    std::map<std::uint64_t, Engine::TaskSource<bool>> _answers;
    bool _isWatching = false;
    double _nextRetry = 0;
};

}  // namespace Platform
