/*
 * Puts a folder into the state that a cut-off commit, a failing sync or an odd file leaves, opens
 * a SaveFiles on it and compares what remains. The cases rest on one order of steps: drafts go to
 * name.tmp, then a journal records the id of each draft's content, then the renames put the drafts
 * in place. Recovery runs in the constructor, so constructing a SaveFiles stands for the next
 * start of the game. Faults given to the constructor or set through Faults() make chosen reads and
 * syncs fail.
 */
#include "Platform/Online.h"
#include "Platform/SaveFiles.h"
#include "Platform/Value.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>

namespace {

using Files = std::map<std::string, std::string>;
using Platform::SaveFiles;
using testing::HasSubstr;

// Comparing the whole map catches missing files as well as extra ones, so a draft or journal left
// behind fails a test that never names it.
Files Contents(const Testing::TempFolder& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        files[entry.path().filename()] = folder.Read(entry.path().filename());
    }
    return files;
}

/// A journal as a commit leaves it once its drafts are written, naming the content that each draft must have.
std::string JournalOf(const Files& drafts) {
    Platform::ValueMap journal;
    for (const auto& [name, content] : drafts) {
        // The id comes from the content, which lets recovery tell a whole draft from a cut-off
        // one: "new" does not match the id of "new b".
        journal.Set(name, Platform::StableId(content));
    }
    return journal.ToJson();
}

// Before is the folder as the interruption leaves it, After the folder once the constructor has
// run. Moment becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct Interrupted {
    const char* Moment;
    Files Before;
    Files After;
};

const std::string JOURNAL{SaveFiles::JOURNAL};
const std::string WHOLE_JOURNAL = JournalOf({{"a.json", "new a"}, {"b.json", "new b"}});

class InterruptedCommit : public testing::TestWithParam<Interrupted> {};

TEST_P(InterruptedCommit, IsFinishedOrForgottenAtTheNextStartAndLeavesNoDraft) {
    const Testing::TempFolder folder;
    for (const auto& [name, content] : GetParam().Before) {
        folder.Write(name, content);
    }
    SaveFiles files(folder.Path());
    EXPECT_EQ(Contents(folder), GetParam().After);
}

// A commit is finished only if its journal is whole and, for each name in it, the draft or the
// file itself has the recorded content. In BetweenTheRenames a.json already holds "new a" and
// b.json.tmp holds "new b", so only b.json is still to be replaced. In the retry case neither
// "newer a" nor "old a" matches, so the good draft of b.json is dropped too: a commit lands whole
// or not at all.
INSTANTIATE_TEST_SUITE_P(
    , InterruptedCommit,
    testing::Values(
        Interrupted{"WhileTheDraftsAreWritten",
                    {{"a.json", "old a"}, {"b.json", "old b"}, {"a.json.tmp", "new a"}, {"b.json.tmp", "new"}},
                    {{"a.json", "old a"}, {"b.json", "old b"}}},
        Interrupted{"WhileTheJournalIsWritten",
                    {{"a.json", "old a"},
                     {"b.json", "old b"},
                     {"a.json.tmp", "new a"},
                     {"b.json.tmp", "new b"},
                     {JOURNAL, WHOLE_JOURNAL.substr(0, WHOLE_JOURNAL.size() - 3)}},
                    {{"a.json", "old a"}, {"b.json", "old b"}}},
        Interrupted{"BeforeTheRenames",
                    {{"a.json", "old a"},
                     {"b.json", "old b"},
                     {"a.json.tmp", "new a"},
                     {"b.json.tmp", "new b"},
                     {JOURNAL, WHOLE_JOURNAL}},
                    {{"a.json", "new a"}, {"b.json", "new b"}}},
        Interrupted{"BetweenTheRenames",
                    {{"a.json", "new a"}, {"b.json", "old b"}, {"b.json.tmp", "new b"}, {JOURNAL, WHOLE_JOURNAL}},
                    {{"a.json", "new a"}, {"b.json", "new b"}}},
        Interrupted{"InALaterWriteThatAPowerCutBroughtTheJournalBackFor",
                    {{"a.json", "new a"}, {"b.json", "new b"}, {"b.json.tmp", "newer"}, {JOURNAL, WHOLE_JOURNAL}},
                    {{"a.json", "new a"}, {"b.json", "new b"}}},
        // A commit failed once its journal was written, and its retry was cut off while it wrote newer drafts.
        Interrupted{"WhileTheRetryOfAFailedCommitWritesItsDrafts",
                    {{"a.json", "old a"},
                     {"b.json", "old b"},
                     {"a.json.tmp", "newer a"},
                     {"b.json.tmp", "new b"},
                     {JOURNAL, WHOLE_JOURNAL}},
                    {{"a.json", "old a"}, {"b.json", "old b"}}}),
    [](const auto& info) { return info.param.Moment; });

TEST(SaveFilesTest, ACommitReplacesEveryFileAndLeavesNothingElse) {
    const Testing::TempFolder folder;
    folder.Write("a.json", "old a");
    SaveFiles files(folder.Path());
    // Only a.json exists beforehand, so the commit has to create a file as well as replace one.
    const SaveFiles::Draft drafts[] = {{"a.json", "new a"}, {"b.json", "new b"}};
    files.Commit(drafts);
    EXPECT_EQ(Contents(folder), (Files{{"a.json", "new a"}, {"b.json", "new b"}}));
}

TEST(SaveFilesTest, AFolderSyncThatFailsBeforeTheRenamesFailsTheCommitAndAfterThemIsOwed) {
    const Testing::TempFolder folder;
    folder.Write("a.json", "old a");
    SaveFiles files(folder.Path());
    const SaveFiles::Draft drafts[] = {{"a.json", "new a"}, {"b.json", "new b"}};

    // With two drafts the one failing sync falls before the renames, so the commit can still be
    // called off with the old files untouched.
    files.Faults()->FailingSyncs = 1;
    EXPECT_THROW(files.Commit(drafts), std::system_error);
    EXPECT_EQ(folder.Read("a.json"), "old a");
    EXPECT_FALSE(exists(folder.Path() / JOURNAL)) << "the next start must not finish a commit that failed";

    files.Faults()->FailingSyncs = 1;
    // The span holds only the first draft. Here the failing sync comes after the rename, when the
    // new content is already in place, so the commit succeeds and the sync is remembered as owed.
    files.Commit({drafts, 1});
    EXPECT_EQ(folder.Read("a.json"), "new a");
    EXPECT_TRUE(files.IsSyncOwed());
    // The single fault has been used up, so this sync succeeds and clears the debt.
    files.SyncOwed();
    EXPECT_FALSE(files.IsSyncOwed());

    // Setting a file aside follows the same rule: the move stands and its new name is returned,
    // while the failed sync is owed.
    files.Faults()->FailingSyncs = 1;
    EXPECT_EQ(files.SetAside("a.json"), "a.json.damaged-1");
    EXPECT_TRUE(files.IsSyncOwed());
}

TEST(SaveFilesTest, ACommitWhoseJournalCannotBeSyncedLeavesNoJournalForTheNextStart) {
    const Testing::TempFolder folder;
    folder.Write("a.json", "old a");
    folder.Write("b.json", "old b");
    {
        SaveFiles files(folder.Path(), {.Unsyncable = {JOURNAL}});
        const SaveFiles::Draft drafts[] = {{"a.json", "new a"}, {"b.json", "new b"}};
        EXPECT_THROW(files.Commit(drafts), std::system_error);
        EXPECT_FALSE(exists(folder.Path() / JOURNAL));
        // Killed while it writes the drafts again.
        folder.Write("a.json.tmp", "newer a");
    }
    // The start finds a draft but no journal to vouch for it, so it drops the draft and keeps both
    // old files.
    const SaveFiles start(folder.Path());
    EXPECT_EQ(Contents(folder), (Files{{"a.json", "old a"}, {"b.json", "old b"}}));
}

TEST(SaveFilesTest, AFileThatCannotBeReadStopsTheStartAndSaysWhichAndWhy) {
    const Testing::TempFolder folder;
    folder.Write("player_money.json", "{}");
    for (const int problem : {EACCES, EIO}) {
        try {
            SaveFiles files(folder.Path(), {.Unreadable = {{"player_money.json", problem}}});
            // Reached only if the constructor does not throw. ADD_FAILURE records the failure
            // without leaving the test, so the other error is still tried.
            ADD_FAILURE() << "the start goes on";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("player_money.json"));
            EXPECT_THAT(error.what(), HasSubstr(std::strerror(problem)));
        }
    }
    // A file that cannot be read may still be intact, so it must keep its name and content instead
    // of being set aside as damaged.
    EXPECT_EQ(Contents(folder), (Files{{"player_money.json", "{}"}}));
}

/// Something in a file's place that holds no file's content, and whether the start itself moves it away.
struct OddFile {
    const char* Kind;
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    // True for drafts and the journal, whose names the start has to clear by itself. An odd a.json
    // stays where it is until the caller reads it and sets it aside.
    bool IsSetAsideAtStart = false;
};

class OddFiles : public testing::TestWithParam<OddFile> {};

TEST_P(OddFiles, AreNeverReadButSetAside) {
    const Testing::TempFolder folder;
    GetParam().Make(folder.Path() / GetParam().Name);
    SaveFiles files(folder.Path());
    const std::string refuge = GetParam().Name + std::string{".damaged-1"};
    if (!GetParam().IsSetAsideAtStart) {
        EXPECT_THROW(files.Read(GetParam().Name), SaveFiles::Damaged);
        EXPECT_EQ(files.SetAside(GetParam().Name), refuge);
    }
    // symlink_status looks at the link itself. A plain exists(path) would follow it and judge the
    // target instead.
    EXPECT_TRUE(exists(symlink_status(folder.Path() / refuge)));
    EXPECT_FALSE(exists(symlink_status(folder.Path() / GetParam().Name)));
}

void MakeFolder(const std::filesystem::path& path) {
    // The inner folder keeps the outer one from being empty, so a plain remove, which deletes only
    // empty folders, would fail on it.
    create_directories(path / "inside");
}

void MakePipe(const std::filesystem::path& path) {
    // Opening a pipe for reading normally blocks until a writer comes, so code that opened it
    // without checking its kind first could hang.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

INSTANTIATE_TEST_SUITE_P(, OddFiles,
                         testing::Values(OddFile{"APipe", "a.json", MakePipe},
                                         OddFile{"ALinkToZeros", "a.json",
                                                 [](const auto& path) { create_symlink("/dev/zero", path); }},
                                         OddFile{"ALinkToRandomBytes", "a.json",
                                                 [](const auto& path) { create_symlink("/dev/urandom", path); }},
                                         OddFile{"AFolder", "a.json", MakeFolder},
                                         OddFile{"AFileFarLargerThanAnySave", "a.json",
                                                 [](const auto& path) {
                                                     std::ofstream{path};
                                                     // Growing an empty file sets its length without
                                                     // writing the bytes. One byte over LARGEST_FILE is
                                                     // the smallest size that must be refused.
                                                     resize_file(path, SaveFiles::LARGEST_FILE + 1);
                                                 }},
                                         OddFile{"AFolderOfDrafts", "a.json.tmp", MakeFolder, true},
                                         OddFile{"APipeOfADraft", "a.json.tmp", MakePipe, true},
                                         OddFile{"AFolderOfTheJournal", "saves.journal", MakeFolder, true}),
                         [](const auto& info) { return info.param.Kind; });

TEST(SaveFilesTest, ALinkToNothingIsDamaged) {
    const Testing::TempFolder folder;
    std::filesystem::create_symlink(folder.Path() / "gone", folder.Path() / "a.json");
    SaveFiles files(folder.Path());
    // A link whose target is gone still occupies the name, so it counts as damaged. A name with
    // nothing behind it, such as b.json, reads as nullopt.
    EXPECT_THROW(files.Read("a.json"), SaveFiles::Damaged);
    EXPECT_EQ(files.Read("b.json"), std::nullopt);
}

}  // namespace
