#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Online.h"
#include "Platform/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class DocumentStore;

/// The place of one document, whether or not it exists.
struct DocumentReference {
    /// None when there is no such document. Fails with ServiceError, or with ConversionError for a damaged one.
    Engine::Task<std::optional<ValueMap>> Get() const;
    /// The document as it is stored, whether or not it makes sense. None when there is none. Fails with ServiceError.
    Engine::Task<std::optional<std::string>> GetBody() const;
    /// Replaces the whole document. Fails with ServiceError.
    Engine::Task<> Set(const ValueMap& body) const;
    /// Files a body that could not be read, with the time when it was found, in the table `damaged_documents`, where
    /// nothing replaces it. The same body is filed once. Fails with ServiceError.
    Engine::Task<> KeepDamaged(std::string body) const;

    Engine::Ref<DocumentStore> Store;
    std::string Collection;
    std::string Id;
};

/// The cloud's documents, in an SQLite file that several devices may share. The writes of one frame succeed or fail
/// together and the reads of one frame see one state, so that nobody ever gets half of a saved game.
class DocumentStore final : public Engine::Object {
public:
    /// The file is made by the first write.
    explicit DocumentStore(std::filesystem::path file) : _file(std::move(file)) {}

    DocumentReference Document(std::string collection, std::string id);

private:
    friend DocumentReference;

    struct Request {
        std::string Collection;
        std::string Id;
        /// What to write, or what was read.
        std::optional<std::string> Body;
        /// For a damaged body that is kept rather than written: when it was found.
        std::string FoundAt;
        Engine::TaskSource<std::optional<std::string>> Answer;
    };
    using Batch = std::vector<Request>;

    Engine::Task<std::optional<std::string>> Enqueue(Request request);
    Engine::Task<> ServeNextFrame(bool writes);
    void Read(Batch& batch) const;
    void Write(const Batch& batch) const;

    std::filesystem::path _file;
    Batch _reads;
    Batch _writes;
};

}  // namespace Platform
