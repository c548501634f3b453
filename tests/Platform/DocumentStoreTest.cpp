/*
 * Takes an exclusive lock on the store's SQLite file through a second connection and checks both
 * ends of the wait: a pending read finishes once the lock goes, and a write that never gets the
 * file ends in a ServiceError.
 */
#include "Engine/Application.h"
#include "Platform/DocumentStore.h"
#include "Support/GameTest.h"

#include <sqlite3.h>

namespace {

class DocumentStoreTest : public Testing::GameTest {
protected:
    static Platform::DocumentReference Document() {
        return Engine::App().FindInstance<Platform::DocumentStore>()->Document("player_setting", "ada");
    }

    /// Another process that holds the store until it lets go.
    struct Holder {
        explicit Holder(const std::filesystem::path& file) {
            sqlite3_open(file.c_str(), &Handle);
            // SQLite keeps other connections out of the file until COMMIT, or until the destructor
            // closes the handle and so rolls the transaction back.
            sqlite3_exec(Handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        ~Holder() { sqlite3_close(Handle); }
        sqlite3* Handle = nullptr;
    };
};

TEST_F(DocumentStoreTest, AStoreThatAnotherProcessHoldsIsTriedAgainOnLaterFramesAndThenRefused) {
    Boot();
    Document().Set({{"is_on_music", false}}).Forget();
    // The first write has to land before the lock is taken, because the read below expects its
    // content.
    stage->RunFrames(2);
    {
        const Holder holder(data.Path() / "cloud.sqlite");
        const auto read = Document().GetBody();
        stage->RunFrames(30);
        EXPECT_FALSE(read.IsDone());
        sqlite3_exec(holder.Handle, "COMMIT", nullptr, nullptr, nullptr);
        stage->RunFrames(2);
        ASSERT_TRUE(read.IsDone());
        EXPECT_EQ(read.Result(), R"({"is_on_music": false})");
    }
    const Holder holder(data.Path() / "cloud.sqlite");
    const auto write = Document().Set({{"is_on_music", true}});
    stage->Wait(3);
    ASSERT_TRUE(write.IsDone());
    EXPECT_THROW(write.Result(), Platform::ServiceError);
}

}  // namespace
