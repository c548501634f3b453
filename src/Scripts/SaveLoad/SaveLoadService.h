#pragma once

#include "Scripts/Player/PlayerCollectionName.h"
#include "Scripts/SaveLoad/SaveLoadHolder.h"

#include <map>

namespace SaveLoad {

/// The save layer: one holder of stored copies for each collection.
class SaveLoadService {
public:
    SaveLoadHolder& GetSaveLoadHolder(Player::PlayerCollectionName collection);

    template <class T>
    std::shared_ptr<T> GetSnapshot(Player::PlayerCollectionName collection) {
        return GetSaveLoadHolder(collection).GetSnapshot<T>();
    }

private:
    std::map<Player::PlayerCollectionName, SaveLoadHolder> _collections;
};

}  // namespace SaveLoad
