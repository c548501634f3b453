#pragma once

#include "Scripts/Player/BasePlayerCollection.h"

#include <memory>
#include <string>

namespace SaveLoad {

/// The stored copies of one collection.
class SaveLoadHolder {
public:
    using Collection = std::shared_ptr<Player::BasePlayerCollection>;

    explicit SaveLoadHolder(std::string collectionName);

    /// The device copy: the very object that was saved last, so usually the service's live collection. The file is read
    /// at the first request. Null when nothing has been saved.
    template <class T>
    std::shared_ptr<T> GetSnapshot() {
        if (!_isLoaded) {
            LoadOffline(std::make_shared<T>());
        }
        return std::dynamic_pointer_cast<T>(SnapshotFromDevice);
    }

    /// Makes `data` the device copy and writes it. False when the write failed, which has been logged.
    bool SaveOffline(Collection data);
    /// Fills `blank` from the device and makes it the device copy; there is none when the device has no entry.
    void LoadOffline(Collection blank);

    Collection SnapshotFromDevice;

private:
    std::string _collectionName;
    std::string _filePath;
    bool _isLoaded = false;
};

}  // namespace SaveLoad
