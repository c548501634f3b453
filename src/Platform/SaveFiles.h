#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// Troubles of the disk that are made to happen, for the driver and for tests. They belong to the save files, so that
/// the last write of a closing game meets them too.
struct DiskFaults {
    /// Every write fails as it would on a full disk.
    bool IsFull = false;
    /// The next so many syncs of the folder fail as they would on a failing disk.
    int FailingSyncs = 0;
    /// Files whose reading fails with that error number.
    std::map<std::string, int, std::less<>> Unreadable;
};

/// The files of the data folder, which this run has to itself.
///
/// Several files are replaced as one: each new one is written and synced beside the old as `<name>.tmp`, the set is
/// recorded in the journal `saves.journal`, which is synced with the folder, then every draft is renamed over its file,
/// the folder is synced and the journal dropped. A kill or a power cut at any moment leaves the old files or the new
/// ones, for a start that finds a journal finishes its renames first.
class SaveFiles {
public:
    static constexpr std::string_view EXTENSION = ".json";
    static constexpr std::string_view JOURNAL = "saves.journal";

    /// A file that is there but holds no file's content, such as a link to nothing.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// One file's new content.
    struct Draft {
        std::string Name;
        std::string Content;
    };

    /// Creates the folder and locks it, finishes a replacement that a kill cut short and removes drafts that no journal
    /// names. Throws when another copy of the game holds the folder, and, with a message for the player, when a file
    /// of it cannot be read: the game then stops rather than start anew over that file.
    explicit SaveFiles(std::filesystem::path folder, DiskFaults faults = {});

    /// None when the file does not exist. Throws Damaged for a file that can never be read, and std::system_error for
    /// one that cannot be read now.
    std::optional<std::string> Read(const std::string& name) const;
    /// Replaces the file, as Commit does.
    void Write(const std::string& name, std::string_view content);
    /// Replaces the files together and durably. Throws std::system_error, and then every file is the old one. Once it
    /// returns every file is the new one, and safe from a power cut unless IsSyncOwed().
    void Commit(std::span<const Draft> drafts);
    /// Moves a file out of harm's way, under a name that no file has yet, and returns that name. Throws
    /// std::system_error when the file is still in its place.
    std::string SetAside(const std::string& name);

    /// True after a rename whose folder could not be synced: a power cut may still undo it.
    bool IsSyncOwed() const { return _isSyncOwed; }
    /// Syncs the folder that a rename left unsynced. Throws std::system_error.
    void SyncOwed();

    DiskFaults Faults;

private:
    /// Makes the renames in the folder survive a power cut; until then, the folder may still name the old file.
    bool SyncFolder();
    void WriteFile(const std::filesystem::path& path, std::string_view content);
    /// Once the renames that it names are safe, the journal has done its work.
    void DropJournalOnceSynced();
    void FinishInterruptedCommit();
    void RefuseUnreadableFiles() const;

    /// An open file, closed when it goes.
    class Descriptor {
    public:
        explicit Descriptor(int number) : _number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        operator int() const { return _number; }

    private:
        int _number;
    };

    std::filesystem::path _folder;
    /// The folder itself carries the lock, which therefore ends with the process however that ends.
    Descriptor _lock;
    bool _isSyncOwed = false;
    /// The journal names renames that are done but not yet synced.
    bool _hasJournal = false;
};

}  // namespace Platform
