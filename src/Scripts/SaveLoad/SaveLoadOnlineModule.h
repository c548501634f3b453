#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Value.h"

#include <optional>
#include <string>

/// The saved games in the cloud: one document for each collection and player.
namespace SaveLoadOnlineModule {

/// A read that failed says nothing about whether the document exists.
struct LoadResult {
    bool Succeeded = false;
    std::optional<Platform::ValueMap> Document;
};

/// A failure is logged.
Engine::Task<LoadResult> LoadFromFirestore(std::string collectionName, std::string playerId);

/// Replaces the whole document. False when that failed or there is no player id, which has been logged.
Engine::Task<bool> SaveToFirestore(std::string collectionName, std::string playerId, Platform::ValueMap data);

}  // namespace SaveLoadOnlineModule
