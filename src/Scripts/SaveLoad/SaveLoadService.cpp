/*
 * Keeps one holder for each collection and spreads the cloud reads over them. A holder comes into
 * being when it is first asked for, and LoadOnlineAll and DamagedCloudCopies visit only those that
 * exist by then.
 */
#include "Scripts/SaveLoad/SaveLoadService.h"

#include "Engine/Core/Log.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "common/Singleton.h"

namespace SaveLoad {

SaveLoadHolder& SaveLoadService::GetSaveLoadHolder(Player::PlayerCollectionName collection) {
    // An existing holder is left untouched by try_emplace, and std::map does not move its
    // elements, so the reference stays valid while other holders are added.
    return _collections.try_emplace(collection, Engine::EnumName(collection)).first->second;
}

Engine::Task<bool> SaveLoadService::SaveOverride(Player::PlayerCollectionName collection,
                                                 SaveLoadHolder::Collection data) {
    SaveLoadHolder& holder = GetSaveLoadHolder(collection);
    // The device copy comes first, so it does not depend on how the cloud write ends.
    holder.SaveOffline(data);
    co_return co_await holder.SaveOnline(data->PlayerId, data);
}

Engine::Task<bool> SaveLoadService::LoadOnlineAll() {
    const std::string playerId = Singleton::Of<MyFirebase::FirebaseService>().GetPlayerId();
    if (playerId.empty()) {
        Engine::Log::Error("[LOAD ONLINE] PlayerId = EMPTY");
        return Engine::FromResult(false);
    }
    std::vector<Engine::Task<bool>> reads;
    for (auto& [name, holder] : _collections) {
        reads.push_back(holder.LoadOnline(playerId));
    }
    return AllSucceed(std::move(reads));
}

std::vector<Player::PlayerCollectionName> SaveLoadService::DamagedCloudCopies() const {
    std::vector<Player::PlayerCollectionName> damaged;
    for (const auto& [name, holder] : _collections) {
        if (holder.IsCloudCopyDamaged()) {
            damaged.push_back(name);
        }
    }
    return damaged;
}

Engine::Task<bool> AllSucceed(std::vector<Engine::Task<bool>> tasks) {
    bool all = true;
    for (const Engine::Task<bool>& task : tasks) {
        // The co_await stands left of && so that an earlier false cannot skip a wait: for false,
        // true both tasks are awaited and the answer is false. An empty list gives true.
        all = co_await task && all;
    }
    co_return all;
}

}  // namespace SaveLoad
