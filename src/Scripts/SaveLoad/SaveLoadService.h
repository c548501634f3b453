#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Player/PlayerCollectionName.h"
#include "Scripts/SaveLoad/SaveLoadHolder.h"

#include <map>
#include <vector>

namespace SaveLoad {

/// The save layer: one holder of stored copies for each collection.
class SaveLoadService final : public Engine::Object {
public:
    SaveLoadHolder& GetSaveLoadHolder(Player::PlayerCollectionName collection);

    template <class T>
    std::shared_ptr<T> GetSnapshot(Player::PlayerCollectionName collection, bool fromOnline = false) {
        return GetSaveLoadHolder(collection).GetSnapshot<T>(fromOnline);
    }

    /// Makes `data` the device copy at once and, for a bound account, the cloud document of its own player id. False
    /// when the cloud write failed; a device write that fails is owed and told as any other.
    Engine::Task<bool> SaveOverride(Player::PlayerCollectionName collection, SaveLoadHolder::Collection data);

    /// Reads every cloud copy of the signed-in account. Only after true does a missing copy mean that the cloud has
    /// none, or that its document was damaged.
    Engine::Task<bool> LoadOnlineAll();
    /// The collections whose document the last reads found damaged.
    std::vector<Player::PlayerCollectionName> DamagedCloudCopies() const;

private:
    std::map<Player::PlayerCollectionName, SaveLoadHolder> _collections;
};

/// Waits for all, and says whether each gave true.
Engine::Task<bool> AllSucceed(std::vector<Engine::Task<bool>> tasks);

}  // namespace SaveLoad
