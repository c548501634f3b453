#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Player/BasePlayerCollection.h"

#include <memory>
#include <optional>
#include <string>

namespace SaveLoad {

/// The stored copies of one collection: the device's and the cloud's.
class SaveLoadHolder final : public Engine::Object {
public:
    using Collection = std::shared_ptr<Player::BasePlayerCollection>;

    explicit SaveLoadHolder(std::string collectionName);

    /// The device copy is the very object that was saved last, so usually the service's live collection; its file is
    /// read at the first request. The cloud copy is a new object each time. Null when that side has none.
    template <class T>
    std::shared_ptr<T> GetSnapshot(bool fromOnline = false) {
        if (!_makeBlank) {
            _makeBlank = []() -> Collection { return std::make_shared<T>(); };
        }
        if (fromOnline) {
            return std::dynamic_pointer_cast<T>(ConvertCloudCopy());
        }
        if (!_isLoaded) {
            LoadOffline(std::make_shared<T>());
        }
        return std::dynamic_pointer_cast<T>(SnapshotFromDevice);
    }

    /// Makes `data` the device copy and writes it at the end of the frame, with all else that the frame saves.
    void SaveOffline(Collection data);
    /// Fills `blank` from the device and makes it the device copy; there is none when the device has no entry.
    void LoadOffline(Collection blank);

    /// Writes `data`, or else the device copy, to the cloud. For an account that is not bound there is nothing to do,
    /// which counts as success.
    Engine::Task<bool> SaveOnline(std::string playerId, Collection data = nullptr);
    /// Replaces the cloud copy. False when the read failed, as opposed to finding no document. A document that makes
    /// no sense is kept aside in the cloud and counts as none, unless keeping it fails too.
    Engine::Task<bool> LoadOnline(std::string playerId);
    /// True after such a failure: the cloud may hold a copy although there is none here.
    bool CloudReadFailed() const { return _cloudReadFailed; }
    /// True when the last read found a document that makes no sense.
    bool IsCloudCopyDamaged() const { return _isCloudCopyDamaged; }
    /// Whether taking that side takes the cloud's copy: of a collection whose document was damaged, the device's copy
    /// stands for both sides.
    bool TakesCloudCopy(bool cloudSide) const { return cloudSide && !_isCloudCopyDamaged; }

    Collection SnapshotFromDevice;
    std::optional<Platform::ValueMap> SnapshotFromFirestore;

private:
    Collection ConvertCloudCopy();
    /// Null when the document makes no sense, which has been logged.
    Collection Convert(const Platform::ValueMap& document) const;
    /// None when the body makes no sense, which has been logged.
    std::optional<Platform::ValueMap> Decode(const std::string& body);

    std::string _collectionName;
    std::string _filePath;
    bool _isLoaded = false;
    bool _cloudReadFailed = false;
    bool _isCloudCopyDamaged = false;
    /// The cloud copy as the read converted it, until it is first asked for.
    Collection _converted;
    /// Makes a collection of the class that was first asked for.
    Collection (*_makeBlank)() = nullptr;
};

}  // namespace SaveLoad
