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
    /// Replaces the whole document. Fails with ServiceError.
    Engine::Task<> Set(const ValueMap& body) const;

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
