/*
 * Stores documents as JSON text in a SQLite file, keyed by collection and id. A DocumentReference
 * turns each call into a request, and Enqueue gathers the requests of a frame into one batch of
 * reads and one of writes. ServeNextFrame runs a batch in a single transaction on a freshly opened
 * database, tries again while another process holds the file, and then answers each request. A
 * batch succeeds or fails as a whole.
 */
#include "Platform/DocumentStore.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"

#include <sqlite3.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace Platform {
namespace {

/// How long a store that another process holds is tried again, frame after frame, before the request fails.
constexpr double LOCKED_SECONDS = 2;

/// Another process holds the store; a later frame may find it free.
class Locked : public ServiceError {
public:
    using ServiceError::ServiceError;
};

/// An open database. Closing it rolls back a transaction that was not committed.
class Database {
public:
    Database(const std::filesystem::path& file, int flags) {
        sqlite3* handle = nullptr;
        const int status = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
        // Owned before the check, because SQLite usually gives a handle even when opening fails:
        // the error text is read from it, and it must still be closed.
        _handle.reset(handle);
        Check(status);
    }

    /// Runs one statement, and gives the first column of its first row when it has one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
        for (int index = 0; const std::string_view text : parameters) {
            // SQLite counts parameters from 1. SQLITE_STATIC means that it does not copy the text,
            // which must therefore live until the statement is finalized at the end of this call.
            Check(sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        }
        if (const int status = sqlite3_step(statement); status != SQLITE_ROW) {
            Check(status);
            return std::nullopt;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied into the result before the statement, which owns the text, is finalized. A NULL
        // column becomes an empty string, which differs from having no row.
        return text ? text : "";
    }

private:
    void Check(int status) const {
        // Never waiting for a lock, which would hold the frame.
        if (status == SQLITE_BUSY || status == SQLITE_LOCKED) {
            throw Locked(sqlite3_errmsg(_handle.get()));
        }
        if (status != SQLITE_OK && status != SQLITE_DONE) {
            throw ServiceError(sqlite3_errmsg(_handle.get()));
        }
    }

    // sqlite3_close refuses while a statement is open; Run finalizes its own before it returns or
    // throws.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _handle{nullptr, &sqlite3_close};
};

/// A table without its key could hold two rows for one document, of which a read may find either.
void RequireKey(Database& database) {
    // In this table pk is the column's place in the primary key, counted from 1. A key of (id,
    // collection) gives a count of 0 and is refused.
    const auto keyColumns = database.Run(
        "SELECT COUNT(*) FROM pragma_table_info('documents')"
        " WHERE (name = 'collection' AND pk = 1) OR (name = 'id' AND pk = 2)");
    if (keyColumns != "2") {
        throw ServiceError("the cloud save cannot be read: its table of documents has no key (collection, id)");
    }
}

}  // namespace

Engine::Task<std::optional<ValueMap>> DocumentReference::Get() const {
    // Throws when the body is no valid JSON. GetBody still gives the raw text then, which
    // KeepDamaged can put aside.
    const auto body = co_await GetBody();
    co_return body ? std::optional{ValueMap::FromJson(*body)} : std::nullopt;
}

Engine::Task<std::optional<std::string>> DocumentReference::GetBody() const {
    return Store->Enqueue({.Collection = Collection, .Id = Id});
}

Engine::Task<> DocumentReference::Set(const ValueMap& body) const {
    co_await Store->Enqueue({.Collection = Collection, .Id = Id, .Body = body.ToJsonLine()});
}

Engine::Task<> DocumentReference::KeepDamaged(std::string body) const {
    // The time does more than inform: Write takes a request with FoundAt set as a damaged body and
    // leaves the document itself alone.
    co_await Store->Enqueue({.Collection = Collection,
                             .Id = Id,
                             .Body = std::move(body),
                             .FoundAt = Engine::FormatDateTime(Engine::App().Time().UtcNow())});
}

DocumentReference DocumentStore::Document(std::string collection, std::string id) {
    return {this, std::move(collection), std::move(id)};
}

Engine::Task<std::optional<std::string>> DocumentStore::Enqueue(Request request) {
    const bool writes = request.Body.has_value();
    Batch& batch = writes ? _writes : _reads;
    // Only the first request of a batch starts the serving; those that follow before the next
    // frame join it. This must be asked before the request is added.
    if (batch.empty()) {
        ServeNextFrame(writes).Forget();
    }
    return batch.emplace_back(std::move(request)).Answer.GetTask();
}

Engine::Task<> DocumentStore::ServeNextFrame(bool writes) {
    co_await Engine::NextFrame();
    // Takes the batch away and leaves an empty one, so a request that arrives during the retries
    // starts a batch of its own.
    Batch batch = std::exchange(writes ? _writes : _reads, {});
    std::exception_ptr failure;
    const double givingUp = Engine::App().Time().RealTime() + LOCKED_SECONDS;
    for (bool isDone = false; !isDone;) {
        isDone = true;
        try {
            writes ? Write(batch) : Read(batch);
        } catch (const Locked&) {
            failure = std::current_exception();
            // Only a locked store is tried again. A batch first tried at 10.0 seconds fails with
            // the first locked try at 12.0 or later; any other error ends it at once.
            isDone = Engine::App().Time().RealTime() >= givingUp;
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        // The wait stands outside the handler because C++ allows no co_await in a catch block. The
        // failure is forgotten so that a later success is not answered with it.
        if (!isDone) {
            failure = nullptr;
            co_await Engine::NextFrame();
        }
    }
    for (const Request& request : batch) {
        // A read gets the body that was found, or nothing; a write gets back the body it sent.
        failure ? request.Answer.SetException(failure) : request.Answer.SetResult(request.Body);
    }
}

void DocumentStore::Read(Batch& batch) const {
    RequireConnection(CloudFault::read);
    if (!exists(_file)) {
        // Without a file, as without the table below, the bodies stay empty, which the callers see
        // as documents that do not exist.
        return;
    }
    // Writable, because a reader may have to roll back what a killed writer left.
    Database database(_file, SQLITE_OPEN_READWRITE);
    // One transaction lets all the reads of the batch see the same state. It changes nothing, so
    // closing the database may end it without a commit.
    database.Run("BEGIN");
    if (!database.Run("SELECT name FROM sqlite_master WHERE name = 'documents'")) {
        return;
    }
    RequireKey(database);
    for (Request& request : batch) {
        request.Body = database.Run("SELECT body FROM documents WHERE collection = ? AND id = ?",
                                    {request.Collection, request.Id});
    }
}

void DocumentStore::Write(const Batch& batch) const {
    RequireConnection(CloudFault::write);
    // Made absolute first, because a bare file name has no parent path.
    create_directories(absolute(_file).parent_path());
    Database database(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Takes the write lock at the start, so a store held by another writer is noticed before any
    // row is written.
    database.Run("BEGIN IMMEDIATE");
    database.Run(
        "CREATE TABLE IF NOT EXISTS documents"
        "(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (collection, id))");
    database.Run(
        "CREATE TABLE IF NOT EXISTS damaged_documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL,"
        " found TEXT NOT NULL, PRIMARY KEY (collection, id, body))");
    // Needed even after the statements above, since they leave a table that already exists as it
    // is.
    RequireKey(database);
    for (const Request& request : batch) {
        if (request.FoundAt.empty()) {
            // Requests run in the order they came, so of two writes to one document in a batch the
            // later one stays.
            database.Run("INSERT OR REPLACE INTO documents(collection, id, body) VALUES (?, ?, ?)",
                         {request.Collection, request.Id, *request.Body});
        } else {
            // The body is part of the key, so finding the same damage again keeps the one row with
            // its first time.
            database.Run("INSERT OR IGNORE INTO damaged_documents(collection, id, body, found) VALUES (?, ?, ?, ?)",
                         {request.Collection, request.Id, *request.Body, request.FoundAt});
        }
    }
    // Until here nothing is kept: an error on the way closes the database, which rolls the whole
    // batch back and makes a retry start afresh.
    database.Run("COMMIT");
}

}  // namespace Platform
