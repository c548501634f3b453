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
    /// The document as it is stored, which may not make sense.
    std::optional<std::string> Body;
};

/// A failure is logged.
Engine::Task<LoadResult> LoadFromFirestore(std::string collectionName, std::string playerId);

/// Keeps a document that could not be read where nothing replaces it. False when that failed, which has been logged.
Engine::Task<bool> KeepDamaged(std::string collectionName, std::string playerId, std::string body);

/// Replaces the whole document. False when that failed or there is no player id, which has been logged.
Engine::Task<bool> SaveToFirestore(std::string collectionName, std::string playerId, Platform::ValueMap data);

}  // namespace SaveLoadOnlineModule
