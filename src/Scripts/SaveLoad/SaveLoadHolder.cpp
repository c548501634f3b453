/*
 * Moves one collection between its live object, its device file and its cloud document. Device
 * saves and loads go through SaveLoadOfflineModule and share one object with the caller, while a
 * cloud read is checked in Decode, held as a map and turned into a collection by Convert.
 * LoadOnline sets the two flags that tell a failed read from a damaged document. GetSnapshot has
 * to supply `_makeBlank` before Convert can run.
 */
#include "Scripts/SaveLoad/SaveLoadHolder.h"

#include "Engine/Core/Log.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/SaveLoad/SaveLoadOnlineModule.h"

#include <fmt/format.h>

#include <algorithm>

namespace SaveLoad {

SaveLoadHolder::SaveLoadHolder(std::string collectionName)
    : _collectionName(std::move(collectionName)),
      _filePath(_collectionName + std::string{Platform::SaveFiles::EXTENSION}) {}

void SaveLoadHolder::SaveOffline(Collection data) {
    // Set here too, so that a later GetSnapshot does not read the file and replace this newer
    // copy.
    _isLoaded = true;
    SnapshotFromDevice = std::move(data);
    // The fields are taken now; a later change to the shared object reaches the file only through
    // another save.
    SaveLoadOfflineModule::SaveToDevice(_collectionName, SnapshotFromDevice->Serialize(Store::device), _filePath);
}

void SaveLoadHolder::LoadOffline(Collection blank) {
    _isLoaded = true;
    const auto read = [&](const Platform::ValueMap& entry) { blank->Deserialize(entry, Store::device); };
    // A refused entry may have filled `blank` in part, so it is dropped instead of becoming the
    // device copy.
    SnapshotFromDevice = SaveLoadOfflineModule::LoadFromDevice(_collectionName, read, _filePath) ? blank : nullptr;
}

Engine::Task<bool> SaveLoadHolder::SaveOnline(std::string playerId, Collection data) {
    data = data ? data : SnapshotFromDevice;
    if (!data || !PlayerService::AuthService().IsAccountConnectedToAnyProvider()) {
        return Engine::FromResult(true);
    }
    return SaveLoadOnlineModule::SaveToFirestore(_collectionName, std::move(playerId), data->Serialize(Store::cloud));
}

Engine::Task<bool> SaveLoadHolder::LoadOnline(std::string playerId) {
    const auto read = co_await SaveLoadOnlineModule::LoadFromFirestore(_collectionName, playerId);
    SnapshotFromFirestore = read.Body ? Decode(*read.Body) : std::nullopt;
    _isCloudCopyDamaged = read.Body && !SnapshotFromFirestore;
    _cloudReadFailed = !read.Succeeded;
    if (_isCloudCopyDamaged) {
        // Nothing may replace the document before it is kept.
        _cloudReadFailed = !co_await SaveLoadOnlineModule::KeepDamaged(_collectionName, playerId, *read.Body);
        // Kept aside: damaged is true, failed is false and the result is true. Not kept: damaged
        // is false, failed is true and the result is false.
        _isCloudCopyDamaged = !_cloudReadFailed;
    }
    co_return !_cloudReadFailed;
}

std::optional<Platform::ValueMap> SaveLoadHolder::Decode(const std::string& body) {
    // Otherwise a body that fails below would leave the object of an earlier read behind.
    _converted = nullptr;
    try {
        if (body.size() > Platform::SaveFiles::LARGEST_FILE) {
            throw Platform::ConversionError("it is larger than any saved game");
        }
        Platform::ValueMap document = Platform::ValueMap::FromJson(body);
        // Before the first GetSnapshot the class is unknown, so only size and JSON are checked,
        // and Convert may still refuse the document later.
        if (_makeBlank) {
            _converted = Convert(document);
        }
        return _makeBlank && !_converted ? std::nullopt : std::optional{std::move(document)};
    } catch (const Platform::ConversionError& error) {
        Engine::Log::Error(fmt::format("[LOAD FROM FIRESTORE] ERROR: {}: {}", _collectionName, error.what()));
        return std::nullopt;
    }
}

SaveLoadHolder::Collection SaveLoadHolder::ConvertCloudCopy() {
    if (!SnapshotFromFirestore) {
        return nullptr;
    }
    // Each caller gets an object of its own; the first gets the one that the read made.
    return _converted ? std::exchange(_converted, nullptr) : Convert(*SnapshotFromFirestore);
}

SaveLoadHolder::Collection SaveLoadHolder::Convert(const Platform::ValueMap& document) const {
    try {
        const Collection copy = _makeBlank();
        // A blank collection, once serialized, yields the cloud names to look for.
        const Platform::ValueMap fields = copy->Serialize(Store::cloud);
        const bool hasField = std::ranges::any_of(fields.Entries(), [&](const auto& field) {
            return field.first != Player::BasePlayerCollection::PLAYER_ID_FIELD && document.Find(field.first);
        });
        // Deserialize ignores missing fields, so a foreign document would otherwise pass as a
        // collection of defaults. With three fields listed, a document holding just the player id
        // is refused; a collection that lists one field or none is exempt.
        if (!hasField && fields.Entries().size() > 1) {
            throw Platform::ConversionError("it holds none of the collection's fields");
        }
        copy->Deserialize(document, Store::cloud);
        return copy;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[LOAD FROM FIRESTORE] ERROR: {}: {}", _collectionName, error.what()));
        return nullptr;
    }
}

}  // namespace SaveLoad
