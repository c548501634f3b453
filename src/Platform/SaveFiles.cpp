/*
 * Keeps the saved files of one locked folder and replaces them by renaming finished drafts. Hand
 * puts drafts and a ticket in a queue; the writer thread merges what waits into a batch, commits
 * it and leaves a report. On the main thread, Watch calls Deliver once a frame, which answers the
 * tickets and asks for another attempt after a failure. A commit of several files goes through a
 * journal, so that the next start can finish it or leave the old files. FilesMutex guards changes
 * to the folder and _queueMutex guards the queue, and neither of the two is taken while the other
 * is held.
 */
#include "Platform/SaveFiles.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/Online.h"
#include "Platform/Value.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <system_error>
#include <thread>

namespace Platform {
namespace {

// The start deletes files and links with this extension as leftovers, so no name that must last
// may end in it.
constexpr std::string_view DRAFT = ".tmp";

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes the cause from errno. Code that simulates a fault sets errno first, and nothing that may
// change it belongs between the failed call and this.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

// The error code only keeps create_directories from throwing. If the folder cannot be opened, the
// result is negative and Start reports it.
int OpenFolder(const std::filesystem::path& folder) {
    std::error_code seenWhenOpening;
    std::filesystem::create_directories(folder, seenWhenOpening);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The draft lies beside its target, which lets a rename put it in place in one step: "game" is
// drafted as "game.tmp".
std::string DraftOf(const std::string& name) {
    return name + std::string{DRAFT};
}

/// Each file that the journal names, with the stable id of the content that its draft must have.
ValueMap JournalOf(std::span<const SaveFiles::Draft> drafts) {
    ValueMap journal;
    for (const SaveFiles::Draft& draft : drafts) {
        journal.Set(draft.Name, StableId(draft.Content));
    }
    return journal;
}

std::string RefusalOf(const std::filesystem::path& file, std::string_view problem) {
    return fmt::format(
        "The saved game cannot be read: {} ({}). Nothing has been changed; start the game again once the file can be "
        "read.",
        file.string(), problem);
}

/// An open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    // A copy would close the same number twice, and the second time it might belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // A failed open is held as a negative number, and there is nothing to close then.
        if (_number >= 0) {
            close(_number);
        }
    }
    operator int() const { return _number; }

private:
    int _number;
};

}  // namespace

/// The folder and what the writer thread shares with the main thread. The writer holds it too, so that a writer that a
/// hanging disk keeps past the end of the game still has all it uses.
class SaveFiles::Disk {
public:
    // _folder is declared before _lock and so is ready when OpenFolder reads it.
    explicit Disk(std::filesystem::path folder, DiskFaults faults)
        : _folder(std::move(folder)), _lock(OpenFolder(_folder)) {
        *Faults.Lock() = std::move(faults);
    }

    ~Disk() {
        // Stop has joined or detached the thread by the time SaveFiles lets go. A detached writer
        // may run this destructor itself and must not join its own thread.
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    // The folder's own operations. Each caller holds FilesMutex.

    std::optional<std::string> Read(const std::string& name) {
        const std::filesystem::path path = _folder / name;
        if (const int fault = UnreadableFault(name)) {
            errno = fault;
            Fail("read", path);
        }
        struct stat status{};
        // stat follows links, so ENOENT means either no file, which is a normal answer, or a link
        // whose target is missing, which is damage.
        if (stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT && is_symlink(symlink_status(path))) {
                throw Damaged(fmt::format("{} is a link to nothing", path.string()));
            }
            if (errno == ENOENT) {
                return std::nullopt;
            }
            errno == ELOOP ? throw Damaged(fmt::format("{} is a link that leads nowhere", path.string()))
                           : Fail("open", path);
        }
        RequireRegular(path, status);
        // Not blocking, in case a pipe takes the file's place between the look and the opening.
        const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (file < 0) {
            Fail("open", path);
        }
        // Asked again of the open file, because the path may name something else by now.
        if (fstat(file, &status) != 0) {
            Fail("read", path);
        }
        RequireRegular(path, status);
        // The size is only a first guess. The loop ends when read returns 0, so a file that grows
        // or shrinks meanwhile still gives just the bytes that were read.
        std::string content(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t length = 0;
        for (;;) {
            // A read into no room would return 0 and look like the end of the file, so a full
            // buffer grows first. For 10 bytes, the first read fills the buffer, it grows to 4096,
            // the next read returns 0, and the content is cut back to 10.
            if (length == content.size()) {
                if (content.size() > LARGEST_FILE) {
                    throw Damaged(fmt::format("{} is larger than any saved game", path.string()));
                }
                content.resize(std::max<std::size_t>(4096, 2 * content.size()));
            }
            const ssize_t count = TEMP_FAILURE_RETRY(read(file, content.data() + length, content.size() - length));
            if (count < 0) {
                Fail("read", path);
            }
            if (count == 0) {
                break;
            }
            length += count;
        }
        content.resize(length);
        return content;
    }

    // The order carries the guarantee: synced drafts, then a synced journal, then the renames. The
    // journal thus names only content that is already on the disk, and no file changes before it
    // can be finished.
    void Commit(std::span<const Draft> drafts) {
        // Must come before the drafts are written: a rename left over still needs its draft, and a
        // new draft of the same name would overwrite it.
        FinishRenamesLeft();
        for (const Draft& draft : drafts) {
            WriteFile(DraftOf(draft.Name), draft.Content);
        }
        // One file is replaced by its rename alone.
        const bool isJournaled = drafts.size() > 1;
        if (isJournaled) {
            try {
                WriteFile(std::string{JOURNAL}, JournalOf(drafts).ToJson());
                _hasJournal = true;
                // The journal's own name must be on the disk before the first rename. Otherwise a
                // power cut could leave some files new, others old, and nothing to tell the next
                // start.
                if (!SyncFolder()) {
                    Fail("sync", _folder);
                }
            } catch (const std::system_error&) {
                DropJournal();
                throw;
            }
        }
        for (std::size_t renamed = 0; renamed < drafts.size(); ++renamed) {
            const Draft& draft = drafts[renamed];
            if (!Rename(DraftOf(draft.Name), draft.Name)) {
                const int problem = errno;
                // With three files, a failure of the first rename calls the commit off, as nothing
                // has changed. A failure of the second puts the second and third on _renamesLeft,
                // because the first is already replaced. A single file goes on that list too.
                if (isJournaled && renamed == 0) {
                    DropJournal();
                } else {
                    // The journal stays, so that the next commit or start finishes what has begun.
                    for (std::size_t left = renamed; left < drafts.size(); ++left) {
                        _renamesLeft.push_back(drafts[left].Name);
                    }
                }
                // The steps above may have changed errno, which Fail reads.
                errno = problem;
                Fail("replace", _folder / draft.Name);
            }
        }
        // After the renames, the new files are the truth, synced or not.
        _isSyncOwed = !SyncFolder();
        // If the sync failed, the journal stays until a later one succeeds, since a power cut
        // could still bring back some of the old names.
        DropJournalOnceSynced();
    }

    bool IsSyncOwed() const { return _isSyncOwed; }

    // Moves the file to the first free name and returns that name: when "game.damaged-1" exists,
    // it becomes "game.damaged-2". The search matters because a rename would replace an earlier
    // one.
    std::string SetAside(const std::string& name) {
        for (int number = 1;; ++number) {
            std::string refuge = fmt::format("{}.damaged-{}", name, number);
            // Looks at the link itself, so that a link to nothing also counts as taken.
            if (!exists(symlink_status(_folder / refuge))) {
                std::filesystem::rename(_folder / name, _folder / refuge);
                _isSyncOwed = !SyncFolder();
                DropJournalOnceSynced();
                return refuge;
            }
        }
    }

    void SyncOwed() {
        // On failure the flag and the journal both stay, and the next attempt begins here again.
        if (!SyncFolder()) {
            Fail("sync", _folder);
        }
        _isSyncOwed = false;
        DropJournalOnceSynced();
    }

    void Start() {
        if (_lock < 0) {
            Fail("open the data folder", _folder);
        }
        // The lock comes before any change to the folder, since the steps below would rename or
        // delete the drafts of another running copy. LOCK_NB makes a lock that is held fail at
        // once instead of waiting. Other errors of flock do not stop the start.
        if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw std::runtime_error(fmt::format("Another copy of the game is running on {}.", _folder.string()));
        }
        // Finished first, so that the check below reads the files that the game will get.
        FinishInterruptedCommit();
        RefuseUnreadableFiles();
    }

    // The writer and what it shares, under QueueMutex.

    void Hand(std::vector<Draft> drafts, std::uint64_t ticket, Clock::time_point changedAt) {
        {
            const std::lock_guard lock(_queueMutex);
            // The lag counts from the oldest change that waits: changes made at 5.0 s and 5.2 s
            // keep 5.0 s, whichever is handed over first.
            _changedAt = _waiting.empty() ? changedAt : std::min(_changedAt, changedAt);
            for (Draft& draft : drafts) {
                // Newer content replaces what still waits under the same name. Three quick writes
                // of one file may cost one commit, whose outcome then answers all three tickets.
                _waiting[draft.Name] = std::move(draft.Content);
            }
            _tickets.push_back(ticket);
            if (!_thread.joinable()) {
                // The thread receives a shared pointer of its own, which keeps this object alive
                // if Stop gives up on it.
                _thread = std::thread(&Disk::Work, this, _self.lock());
            }
        }
        _wake.notify_one();
    }

    // Wakes the writer when no new draft has come. A failed batch in _unwritten does not wake it
    // by itself, or it would try again without pause.
    void AskToRetry() {
        {
            const std::lock_guard lock(_queueMutex);
            _isRetryAsked = true;
        }
        _wake.notify_one();
    }

    bool IsFailing() {
        const std::lock_guard lock(_queueMutex);
        return _isFailing;
    }

    // Idle means that nothing is queued or being written, not that everything was written: a batch
    // that failed does not count, and IsFailing tells of it. False when the time runs out.
    bool WaitUntilIdle(double seconds) {
        std::unique_lock lock(_queueMutex);
        return _idle.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
            return _isDone || (!_isWriting && _waiting.empty() && _tickets.empty() && !_isRetryAsked);
        });
    }

    /// Ends the writer after one last attempt; false when it is still busy after `seconds`, and then it goes on alone.
    bool Stop(double seconds) {
        std::unique_lock lock(_queueMutex);
        // Nothing was ever handed over, or an earlier Stop has dealt with the thread.
        if (!_thread.joinable()) {
            return true;
        }
        // This alone ends the writer's wait, so the last pass also tries a batch that failed
        // before.
        _isStopping = true;
        _wake.notify_one();
        if (!_idle.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return _isDone; })) {
            _thread.detach();
            return false;
        }
        lock.unlock();
        _thread.join();
        return true;
    }

    Statistics Measured() {
        const std::lock_guard lock(_queueMutex);
        return _statistics;
    }

    struct Report {
        Outcome Outcome;
        std::vector<std::uint64_t> Tickets;
    };

    // Leaves the list empty, so that each report is delivered once.
    std::vector<Report> TakeReports() {
        const std::lock_guard lock(_queueMutex);
        return std::exchange(_reports, {});
    }

    Guarded<DiskFaults> Faults;
    std::mutex FilesMutex;
    /// Lets the writer keep the disk alive.
    std::weak_ptr<Disk> _self;

private:
    // Runs on the writer thread and holds _queueMutex except during Attempt, so that handing over
    // a save does not wait for the disk.
    void Work(const std::shared_ptr<Disk>& /*keptAlive*/) {
        std::unique_lock lock(_queueMutex);
        for (;;) {
            _wake.wait(lock, [&] { return _isStopping || !_waiting.empty() || _isRetryAsked; });
            // Read under the same lock as the queue. A stop that comes during an attempt leads to
            // one more pass, which takes whatever was handed over meanwhile.
            const bool isLast = _isStopping;
            _isRetryAsked = false;
            // The failed batch goes in first and newer content over it: with a and b unwritten and
            // a newer a waiting, the batch is the newer a and the old b.
            std::map<std::string, std::string> batch = std::exchange(_unwritten, {});
            for (auto& [name, content] : _waiting) {
                batch[name] = std::move(content);
            }
            _waiting.clear();
            // A ticket is answered by the one pass that takes it. If that fails, its answer is a
            // failure, even when a later attempt writes the content.
            std::vector<std::uint64_t> tickets = std::exchange(_tickets, {});
            if (!batch.empty() || _isFailing) {
                _isWriting = true;
                // Copied, because Hand may change the field while the lock is released.
                const Clock::time_point changedAt = _changedAt;
                lock.unlock();
                const Clock::time_point start = Clock::now();
                const Outcome outcome = Attempt(batch);
                const Clock::time_point end = Clock::now();
                lock.lock();
                _isWriting = false;
                // The commit time covers the attempt alone, the lag also the wait before it. A
                // change at 0 ms, taken up at 40 ms and written by 55 ms, counts as 15 ms and 55
                // ms.
                if (outcome.IsWritten && !batch.empty()) {
                    ++_statistics.Commits;
                    _statistics.SlowestCommitMs = std::max(_statistics.SlowestCommitMs, Milliseconds(end - start));
                    _statistics.LongestLagMs = std::max(_statistics.LongestLagMs, Milliseconds(end - changedAt));
                }
                _isFailing = !outcome.IsWritten;
                if (_isFailing) {
                    // Whatever came meanwhile is newer, and takes the place of these at the next attempt.
                    _unwritten = std::move(batch);
                }
                _reports.push_back({outcome, std::move(tickets)});
            } else if (!tickets.empty()) {
                // Tickets that came without drafts get the same empty Outcome that Attempt returns
                // on success.
                _reports.push_back({{}, std::move(tickets)});
            }
            if (isLast) {
                _isDone = true;
            }
            _idle.notify_all();
            if (isLast) {
                return;
            }
        }
    }

    // Turns failures into an Outcome, since an exception that left the thread would end the
    // program.
    Outcome Attempt(const std::map<std::string, std::string>& batch) {
        try {
            const std::lock_guard files(FilesMutex);
            // An owed sync is settled first. Until then the old journal may still be needed, and a
            // new commit of several files would write over it.
            if (_isSyncOwed) {
                SyncOwed();
            }
            if (!batch.empty()) {
                std::vector<Draft> drafts;
                for (const auto& [name, content] : batch) {
                    drafts.push_back({name, content});
                }
                Commit(drafts);
            }
            // Commit does not throw when its last sync fails. Reporting a failure here makes Work
            // keep the batch and write it again.
            if (_isSyncOwed) {
                return {false, "the data folder cannot be synced"};
            }
            return {};
        } catch (const std::exception& error) {
            return {false, error.what()};
        }
    }

    // The errno value with which Read is to fail, or 0 for no fault.
    int UnreadableFault(const std::string& name) {
        const auto faults = Faults.Lock();
        const auto fault = faults->Unreadable.find(name);
        return fault == faults->Unreadable.end() ? 0 : fault->second;
    }

    // Replaces the target in one step and leaves errno set on failure, so that the caller can
    // clean up before it reports.
    bool Rename(const std::string& from, const std::string& to) const {
        return rename((_folder / from).c_str(), (_folder / to).c_str()) == 0;
    }

    // The result is ignored, as the journal may not exist: DropJournal also runs when creating it
    // has failed.
    void Unlink(std::string_view name) const { unlink((_folder / name).c_str()); }

    void Delay() {
        if (Faults->IsSlow) {
            std::this_thread::sleep_for(std::chrono::milliseconds{SLOW_SYNC_MS});
        }
    }

    /// Makes the renames in the folder survive a power cut; until then, the folder may still name the old file.
    bool SyncFolder() {
        Delay();
        // Each folder sync uses up one failure, including the one in DropJournal: a count of 2
        // fails two syncs and lets the third through.
        if (auto faults = Faults.Lock(); faults->FailingSyncs > 0) {
            --faults->FailingSyncs;
            errno = EIO;
            return false;
        }
        return fsync(_lock) == 0;
    }

    // Returns only when the content is synced, which Commit relies on before it renames. A failure
    // may leave half a file, but the names given here are those of drafts and the journal, so the
    // saved files stay whole.
    void WriteFile(const std::string& name, std::string_view content) {
        const std::filesystem::path path = _folder / name;
        if (Faults->IsFull) {
            errno = ENOSPC;
            Fail("write", path);
        }
        const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file < 0) {
            Fail("create", path);
        }
        // write may take less than it is given: if it takes 4096 of 10000 bytes, the loop goes on
        // with the other 5904.
        while (!content.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
            if (count < 0) {
                Fail("write", path);
            }
            content.remove_prefix(count);
        }
        Delay();
        if (Faults->Unsyncable.contains(name)) {
            errno = EIO;
            Fail("sync", path);
        }
        if (fsync(file) != 0) {
            Fail("sync", path);
        }
    }

    /// A journal that a power cut brings back does no harm once its renames are synced: every file that it names holds
    /// its content already.
    void DropJournalOnceSynced() {
        if (_hasJournal && !_isSyncOwed) {
            Unlink(JOURNAL);
            _hasJournal = false;
        }
    }

    /// After a failure before any rename, no start may finish the commit, not even after a power cut.
    void DropJournal() {
        const int problem = errno;
        Unlink(JOURNAL);
        SyncFolder();
        _hasJournal = false;
        errno = problem;
    }

    void FinishRenamesLeft() {
        while (!_renamesLeft.empty()) {
            // A name leaves the list only after its rename has succeeded, so a failure here can be
            // taken up again at the same file.
            const std::string& name = _renamesLeft.front();
            if (!Rename(DraftOf(name), name)) {
                Fail("replace", _folder / name);
            }
            _renamesLeft.erase(_renamesLeft.begin());
        }
        // The renames of the earlier commit must be synced before its journal may go.
        if (_hasJournal) {
            _isSyncOwed = !SyncFolder();
            DropJournalOnceSynced();
        }
    }

    /// The content that the start finds for a file, or none when it cannot tell.
    std::optional<std::string> ReadIfAny(const std::string& name) {
        try {
            return Read(name);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// Whether the commit that the journal names can be finished: each file that it names holds the content, or has a
    /// draft of it. Anything else means that the journal is not of the drafts beside it.
    std::optional<ValueMap> FinishableJournal() {
        std::optional<std::string> text;
        try {
            text = Read(std::string{JOURNAL});
        } catch (const std::exception& error) {
            SetAsideAtStart(std::string{JOURNAL}, error.what());
            return std::nullopt;
        }
        if (!text) {
            return std::nullopt;
        }
        try {
            ValueMap names = ValueMap::FromJson(*text);
            for (const auto& [name, id] : names.Entries()) {
                // If a commit of a and b stopped after the first rename, a has no draft but holds
                // the content itself, and b still has its draft. Both are accounted for, and the
                // commit can be finished.
                const auto draft = ReadIfAny(DraftOf(name));
                const auto file = ReadIfAny(name);
                if (!(draft && StableId(*draft) == id.As<std::string>()) &&
                    !(file && StableId(*file) == id.As<std::string>())) {
                    throw ConversionError(name + " is accounted for neither by its draft nor by itself");
                }
            }
            return names;
        } catch (const ConversionError&) {
            // Cut off while it was written, or left by a commit that failed: the old files stand.
        }
        DropJournal();
        return std::nullopt;
    }

    void FinishInterruptedCommit() {
        if (const auto names = FinishableJournal()) {
            for (const auto& [name, id] : names->Entries()) {
                const auto draft = ReadIfAny(DraftOf(name));
                // A file that was already renamed has no matching draft and is passed over. A
                // start that is itself cut short can therefore be repeated.
                if (draft && StableId(*draft) == id.As<std::string>() && !Rename(DraftOf(name), name)) {
                    Fail("replace", _folder / name);
                }
            }
            if (!SyncFolder()) {
                Fail("sync", _folder);
            }
            // Set because DropJournalOnceSynced removes only a journal that this flag announces.
            _hasJournal = true;
            DropJournalOnceSynced();
        }
        // The drafts that an interrupted commit needed have been renamed by now, so those still
        // here are leftovers.
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            const std::string name = entry.path().filename();
            if (entry.path().extension() != DRAFT) {
                continue;
            }
            const auto kind = entry.symlink_status().type();
            if (kind == std::filesystem::file_type::regular || kind == std::filesystem::file_type::symlink) {
                // Removes a link itself, not what it leads to. A draft that is already gone is no
                // failure.
                if (unlink(entry.path().c_str()) != 0 && errno != ENOENT) {
                    throw std::runtime_error(RefusalOf(entry.path(), std::strerror(errno)));
                }
            } else {
                // A folder cannot be unlinked, yet it would keep a later draft from being created
                // under this name. Its new name no longer ends in the draft extension.
                SetAsideAtStart(name, "it is no file");
            }
        }
    }

    void SetAsideAtStart(const std::string& name, std::string_view problem) {
        try {
            SetAside(name);
        } catch (const std::exception& error) {
            throw std::runtime_error(RefusalOf(_folder / name, fmt::format("{}, and {}", problem, error.what())));
        }
    }

    // Damaged marks what cannot be a saved game, whereas a system_error is a failure to read that
    // may pass. RefuseUnreadableFiles lets the first through and stops the start for the second.
    void RequireRegular(const std::filesystem::path& path, const struct stat& status) const {
        if (S_ISDIR(status.st_mode)) {
            throw Damaged(fmt::format("{} is a folder", path.string()));
        }
        if (!S_ISREG(status.st_mode)) {
            throw Damaged(fmt::format("{} is no regular file", path.string()));
        }
        if (status.st_size > LARGEST_FILE) {
            throw Damaged(fmt::format("{} is larger than any saved game", path.string()));
        }
    }

    // Reads each save once and drops the content. A file that the system refuses to read stops the
    // start here, before the game can write over it.
    void RefuseUnreadableFiles() {
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            const std::string name = entry.path().filename();
            if (entry.path().extension() != EXTENSION) {
                continue;
            }
            try {
                Read(name);
            } catch (const Damaged&) {
                // That is for the game to set aside.
            } catch (const std::system_error& error) {
                throw std::runtime_error(RefusalOf(_folder / name, std::strerror(error.code().value())));
            }
        }
    }

    std::filesystem::path _folder;
    /// The folder itself carries the lock, which therefore ends with the process however that ends.
    Descriptor _lock;
    // This flag, _hasJournal and _renamesLeft belong to the folder and are used under FilesMutex.
    bool _isSyncOwed = false;
    /// The journal names renames that are done but not yet synced.
    bool _hasJournal = false;
    /// Drafts of the journal's commit whose renames a failure cut short.
    std::vector<std::string> _renamesLeft;

    // Guards the queue, the reports and the flags below, and is released while the disk is at
    // work.
    std::mutex _queueMutex;
    // _wake is for the writer, _idle for those who wait for the writer.
    std::condition_variable _wake;
    std::condition_variable _idle;
    /// Handed over and not yet taken by the writer, newest content of each file.
    std::map<std::string, std::string> _waiting;
    std::vector<std::uint64_t> _tickets;
    /// What an attempt that failed could not write.
    std::map<std::string, std::string> _unwritten;
    std::vector<Report> _reports;
    /// When the oldest change of those waiting was made.
    Clock::time_point _changedAt;
    Statistics _statistics;
    bool _isWriting = false;
    // Stays set from a failed attempt until one succeeds.
    bool _isFailing = false;
    // Counts as work to do, so that WaitUntilIdle also waits for an attempt that was asked for.
    bool _isRetryAsked = false;
    bool _isStopping = false;
    bool _isDone = false;
    std::thread _thread;
};

SaveFiles::SaveFiles(std::filesystem::path folder, DiskFaults faults)
    : _disk(std::make_shared<Disk>(std::move(folder), std::move(faults))) {
    // Must be set before the first Hand, which gives the writer its share from it.
    _disk->_self = _disk;
    const std::lock_guard files(_disk->FilesMutex);
    _disk->Start();
}

SaveFiles::~SaveFiles() {
    Close();
}

std::optional<std::string> SaveFiles::Read(const std::string& name) const {
    // Reading touches nothing that the writer changes, so it never waits for a commit.
    return _disk->Read(name);
}

Engine::Task<bool> SaveFiles::Hand(std::vector<Draft> drafts, Clock::time_point changedAt) {
    // Shared by all objects of this class, so that a number is not used twice in a run.
    static std::uint64_t s_lastTicket = 0;
    const std::uint64_t ticket = ++s_lastTicket;
    Engine::Task<bool> answer = _answers[ticket].GetTask();
    _disk->Hand(std::move(drafts), ticket, changedAt);
    // One Watch at a time is enough; it clears the flag when it ends.
    if (!std::exchange(_isWatching, true)) {
        Watch().Forget();
    }
    return answer;
}

// Returns before anything is written. A failure reaches Told or the log through Deliver.
void SaveFiles::Write(const std::string& name, std::string_view content) {
    Hand({{name, std::string{content}}}).Forget();
}

// Goes past the queue: it writes on the calling thread, waits for a commit under way, and throws
// on failure.
void SaveFiles::Commit(std::span<const Draft> drafts) {
    const std::lock_guard files(_disk->FilesMutex);
    _disk->Commit(drafts);
}

std::string SaveFiles::SetAside(const std::string& name) {
    const std::lock_guard files(_disk->FilesMutex);
    return _disk->SetAside(name);
}

bool SaveFiles::IsSyncOwed() const {
    const std::lock_guard files(_disk->FilesMutex);
    return _disk->IsSyncOwed();
}

void SaveFiles::SyncOwed() {
    const std::lock_guard files(_disk->FilesMutex);
    _disk->SyncOwed();
}

bool SaveFiles::IsFailing() const {
    return _disk->IsFailing();
}

bool SaveFiles::WaitUntilIdle(double seconds) const {
    return _disk->WaitUntilIdle(seconds);
}

// May be called again, as the destructor does: Stop then finds no thread and returns at once.
void SaveFiles::Close() {
    const Clock::time_point start = Clock::now();
    const bool isDone = _disk->Stop(CLOSING_SECONDS);
    const double waited = Milliseconds(Clock::now() - start);
    if (!isDone) {
        Engine::Log::Error(fmt::format(
            "[SAVE TO DEVICE] the disk has not taken the last save in {} s; the game closes without waiting for it, "
            "and the next start finds the old files or the new",
            CLOSING_SECONDS));
    } else if (waited > 100) {
        Engine::Log::Info(fmt::format("[SAVE TO DEVICE] closing waited {:.0f} ms for the disk", waited));
    }
    // Answers what the writer has finished, without relying on another frame.
    Deliver();
}

SaveFiles::Statistics SaveFiles::Measured() const {
    return _disk->Measured();
}

Guarded<DiskFaults>& SaveFiles::Faults() {
    return _disk->Faults;
}

bool SaveFiles::Deliver() {
    const double now = Engine::Application::Current() ? Engine::App().Time().RealTime() : 0;
    for (const Disk::Report& report : _disk->TakeReports()) {
        for (const std::uint64_t ticket : report.Tickets) {
            // The answer leaves the map before its result is set, so code that resumes then can
            // hand over another save without disturbing this lookup.
            if (const auto answer = _answers.extract(ticket)) {
                answer.mapped().SetResult(report.Outcome.IsWritten);
            }
        }
        if (!report.Outcome.IsWritten) {
            _nextRetry = now + RETRY_SECONDS;
        }
        if (Told) {
            Told(report.Outcome);
        } else if (!report.Outcome.IsWritten) {
            Engine::Log::Error(fmt::format("[SAVE TO DEVICE] ERROR: {}", report.Outcome.Problem));
        }
    }
    const bool isFailing = IsFailing();
    // The time moves on with each request, so that the frames in between do not ask again.
    if (isFailing && now >= _nextRetry) {
        _nextRetry = now + RETRY_SECONDS;
        _disk->AskToRetry();
    }
    // True keeps Watch running, for a retry or for answers still due.
    return isFailing || !_answers.empty();
}

Engine::Task<> SaveFiles::Watch() {
    for (;;) {
        co_await Engine::NextFrame();
        // Looked up anew after each frame, because the object may have gone during the wait;
        // nothing here may use members before this.
        SaveFiles* files = Engine::App().FindInstance<SaveFiles>();
        if (!files) {
            co_return;
        }
        if (!files->Deliver()) {
            // Cleared so that the next Hand starts a new Watch.
            files->_isWatching = false;
            co_return;
        }
    }
}

}  // namespace Platform
