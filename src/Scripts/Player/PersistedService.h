#pragma once

#include "Scripts/Player/PlayerServiceBase.h"
#include "Scripts/SaveLoad/SaveLoadService.h"
#include "common/Singleton.h"

#include <memory>

namespace Player {

/// Gives a service its collection, a T, and the operations that keep it.
template <class T, PlayerCollectionName Name>
class PersistedService : public PlayerServiceBase {
public:
    static constexpr PlayerCollectionName COLLECTION_NAME = Name;

    PlayerCollectionName CollectionName() const final { return Name; }

    void CreateOrLoadPlayerCollection() override {
        if (!_playerCollection) {
            ReloadPlayerCollection();
        }
    }

    void SavePlayerCollection() final {
        const bool isSuperseded = Holder().SnapshotFromDevice && Holder().SnapshotFromDevice != _playerCollection;
        if (!isSuperseded) {
            Holder().SaveOffline(_playerCollection);
        }
    }

    void ReloadPlayerCollection() override {
        const std::shared_ptr<T> saved = Holder().template GetSnapshot<T>();
        _playerCollection = saved ? saved : std::make_shared<T>();
    }

    void SyncPlayerId() final {
        Collection().PlayerId = SignedInPlayerId();
        SavePlayerCollection();
    }

    Engine::Task<bool> SaveOverride(bool selectOnline) override {
        if (selectOnline && Holder().CloudReadFailed()) {
            return Engine::FromResult(false);
        }
        const bool fromCloud = Holder().TakesCloudCopy(selectOnline);
        std::shared_ptr<T> data = Holder().template GetSnapshot<T>(fromCloud);
        if (!data) {
            // A live collection that has never been saved is the device's all the same.
            data = fromCloud ? std::make_shared<T>() : _playerCollection;
        }
        if (const std::string playerId = SignedInPlayerId(); !playerId.empty()) {
            data->PlayerId = playerId;
        }
        return Singleton::Of<SaveLoad::SaveLoadService>().SaveOverride(Name, data);
    }

protected:
    /// The live collection. A reload replaces it, so keep no reference to it or into it.
    T& Collection() { return *_playerCollection; }
    const T& Collection() const { return *_playerCollection; }

    bool HasCollection() const { return _playerCollection != nullptr; }
    /// False in a new game, until the first save.
    static bool HasDeviceCopy() { return Holder().template GetSnapshot<T>() != nullptr; }

private:
    static SaveLoad::SaveLoadHolder& Holder() {
        return Singleton::Of<SaveLoad::SaveLoadService>().GetSaveLoadHolder(Name);
    }

    std::shared_ptr<T> _playerCollection;
};

}  // namespace Player
