#include "Scripts/SaveLoad/SaveLoadHolder.h"

#include "Engine/Core/Log.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/SaveLoad/SaveLoadOnlineModule.h"

#include <fmt/format.h>

namespace SaveLoad {

SaveLoadHolder::SaveLoadHolder(std::string collectionName)
    : _collectionName(std::move(collectionName)),
      _filePath(_collectionName + std::string{Platform::SaveFiles::EXTENSION}) {}

bool SaveLoadHolder::SaveOffline(Collection data) {
    _isLoaded = true;
    SnapshotFromDevice = std::move(data);
    return SaveLoadOfflineModule::SaveToDevice(_collectionName, SnapshotFromDevice->Serialize(Store::device),
                                               _filePath);
}

void SaveLoadHolder::LoadOffline(Collection blank) {
    _isLoaded = true;
    const auto read = [&](const Platform::ValueMap& entry) { blank->Deserialize(entry, Store::device); };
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
    SnapshotFromFirestore = read.Document;
    const bool isDamaged = SnapshotFromFirestore && _makeBlank && !ConvertCloudCopy();
    _cloudReadFailed = !read.Succeeded || isDamaged;
    co_return !_cloudReadFailed;
}

SaveLoadHolder::Collection SaveLoadHolder::ConvertCloudCopy() const {
    if (!SnapshotFromFirestore) {
        return nullptr;
    }
    try {
        const Collection copy = _makeBlank();
        copy->Deserialize(*SnapshotFromFirestore, Store::cloud);
        return copy;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[LOAD FROM FIRESTORE] ERROR: {}: {}", _collectionName, error.what()));
        return nullptr;
    }
}

}  // namespace SaveLoad
