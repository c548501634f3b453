#include "Platform/SaveFiles.h"

#include "Platform/Online.h"
#include "Platform/Value.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <system_error>

namespace Platform {
namespace {

constexpr std::string_view DRAFT = ".tmp";

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code seenWhenOpening;
    std::filesystem::create_directories(folder, seenWhenOpening);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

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

}  // namespace

SaveFiles::Descriptor::~Descriptor() {
    if (_number >= 0) {
        close(_number);
    }
}

SaveFiles::SaveFiles(std::filesystem::path folder, DiskFaults faults)
    : Faults(std::move(faults)), _folder(std::move(folder)), _lock(OpenFolder(_folder)) {
    if (_lock < 0) {
        Fail("open the data folder", _folder);
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy of the game is running on {}.", _folder.string()));
    }
    FinishInterruptedCommit();
    RefuseUnreadableFiles();
}

std::optional<std::string> SaveFiles::Read(const std::string& name) const {
    const std::filesystem::path path = _folder / name;
    if (const auto fault = Faults.Unreadable.find(name); fault != Faults.Unreadable.end()) {
        errno = fault->second;
        Fail("read", path);
    }
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file < 0 && errno == ENOENT) {
        if (is_symlink(symlink_status(path))) {
            throw Damaged(fmt::format("{} is a link to nothing", path.string()));
        }
        return std::nullopt;
    }
    if (file < 0) {
        errno == ELOOP ? throw Damaged(fmt::format("{} is a link that leads nowhere", path.string()))
                       : Fail("open", path);
    }
    std::string content;
    std::array<char, 4096> buffer;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer.data(), buffer.size()))) {
        if (count < 0) {
            errno == EISDIR ? throw Damaged(fmt::format("{} is a folder", path.string())) : Fail("read", path);
        }
        content.append(buffer.data(), count);
    }
    return content;
}

void SaveFiles::Write(const std::string& name, std::string_view content) {
    const Draft draft{name, std::string{content}};
    Commit({&draft, 1});
}

void SaveFiles::Commit(std::span<const Draft> drafts) {
    for (const Draft& draft : drafts) {
        WriteFile(_folder / DraftOf(draft.Name), draft.Content);
    }
    // One file is replaced by its rename alone.
    const bool isJournaled = drafts.size() > 1;
    if (isJournaled) {
        WriteFile(_folder / JOURNAL, JournalOf(drafts).ToJson());
        if (!SyncFolder()) {
            const int problem = errno;
            unlink((_folder / JOURNAL).c_str());
            errno = problem;
            Fail("sync", _folder);
        }
        _hasJournal = true;
    }
    for (std::size_t renamed = 0; renamed < drafts.size(); ++renamed) {
        const Draft& draft = drafts[renamed];
        if (rename((_folder / DraftOf(draft.Name)).c_str(), (_folder / draft.Name).c_str()) != 0) {
            const int problem = errno;
            // Once a rename is done, the journal stays, so that the next start finishes what has begun.
            if (isJournaled && renamed == 0) {
                unlink((_folder / JOURNAL).c_str());
                _hasJournal = false;
            }
            errno = problem;
            Fail("replace", _folder / draft.Name);
        }
    }
    // After the renames, the new files are the truth, synced or not.
    _isSyncOwed = !SyncFolder();
    DropJournalOnceSynced();
}

std::string SaveFiles::SetAside(const std::string& name) {
    for (int number = 1;; ++number) {
        std::string refuge = fmt::format("{}.damaged-{}", name, number);
        if (!exists(symlink_status(_folder / refuge))) {
            std::filesystem::rename(_folder / name, _folder / refuge);
            _isSyncOwed = !SyncFolder();
            DropJournalOnceSynced();
            return refuge;
        }
    }
}

void SaveFiles::SyncOwed() {
    if (!SyncFolder()) {
        Fail("sync", _folder);
    }
    _isSyncOwed = false;
    DropJournalOnceSynced();
}

bool SaveFiles::SyncFolder() {
    if (Faults.FailingSyncs > 0) {
        --Faults.FailingSyncs;
        errno = EIO;
        return false;
    }
    return fsync(_lock) == 0;
}

void SaveFiles::WriteFile(const std::filesystem::path& path, std::string_view content) {
    if (Faults.IsFull) {
        errno = ENOSPC;
        Fail("write", path);
    }
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file < 0) {
        Fail("create", path);
    }
    while (!content.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
        if (count < 0) {
            Fail("write", path);
        }
        content.remove_prefix(count);
    }
    if (fsync(file) != 0) {
        Fail("sync", path);
    }
}

void SaveFiles::DropJournalOnceSynced() {
    // A journal that a power cut brings back does no harm: it only renames drafts with the content that it names.
    if (_hasJournal && !_isSyncOwed) {
        unlink((_folder / JOURNAL).c_str());
        _hasJournal = false;
    }
}

void SaveFiles::FinishInterruptedCommit() {
    if (const auto journal = Read(std::string{JOURNAL})) {
        ValueMap names;
        try {
            names = ValueMap::FromJson(*journal);
        } catch (const ConversionError&) {
            // Cut off while it was written, so before any rename: the old files stand.
        }
        for (const auto& [name, id] : names.Entries()) {
            const auto draft = Read(DraftOf(name));
            if (draft && StableId(*draft) == id.As<std::string>() &&
                rename((_folder / DraftOf(name)).c_str(), (_folder / name).c_str()) != 0) {
                Fail("replace", _folder / name);
            }
        }
        if (!SyncFolder()) {
            Fail("sync", _folder);
        }
        unlink((_folder / JOURNAL).c_str());
    }
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (entry.path().extension() == DRAFT) {
            std::filesystem::remove(entry.path());
        }
    }
}

void SaveFiles::RefuseUnreadableFiles() const {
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
            throw std::runtime_error(fmt::format(
                "The saved game cannot be read: {} ({}). Nothing has been changed; start the game again once the "
                "file can be read.",
                (_folder / name).string(), std::strerror(error.code().value())));
        }
    }
}

}  // namespace Platform
