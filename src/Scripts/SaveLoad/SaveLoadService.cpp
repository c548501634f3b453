#include "Scripts/SaveLoad/SaveLoadService.h"

namespace SaveLoad {

SaveLoadHolder& SaveLoadService::GetSaveLoadHolder(Player::PlayerCollectionName collection) {
    return _collections.try_emplace(collection, Engine::EnumName(collection)).first->second;
}

}  // namespace SaveLoad
