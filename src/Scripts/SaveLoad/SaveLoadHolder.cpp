#include "Scripts/SaveLoad/SaveLoadHolder.h"

#include "Platform/SaveFiles.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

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

}  // namespace SaveLoad
