/*
 * Reads and writes Firestore through the shared FirebaseService, one document per call. Each
 * coroutine catches std::exception, logs it and turns it into a result, so a caller learns of a
 * failure only by looking at that result.
 */
#include "Scripts/SaveLoad/SaveLoadOnlineModule.h"

#include "Engine/Core/Log.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "common/Singleton.h"

#include <fmt/format.h>

namespace SaveLoadOnlineModule {

using MyFirebase::FirebaseService;

// The strings are taken by value because the coroutine keeps using them across a suspension, when
// a caller's temporary may be gone.
Engine::Task<LoadResult> LoadFromFirestore(std::string collectionName, std::string playerId) {
    try {
        // Succeeded becomes true for any read that ends without throwing, whatever Body then
        // holds.
        co_return LoadResult{true,
                             co_await Singleton::Of<FirebaseService>().GetDocument(collectionName, playerId).GetBody()};
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[LOAD FROM FIRESTORE] ERROR: {}", error.what()));
    }
    co_return LoadResult{};
}

Engine::Task<bool> KeepDamaged(std::string collectionName, std::string playerId, std::string body) {
    try {
        co_await Singleton::Of<FirebaseService>().GetDocument(collectionName, playerId).KeepDamaged(std::move(body));
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[KEEP DAMAGED IN FIRESTORE] ERROR: {}", error.what()));
    }
    co_return false;
}

Engine::Task<bool> SaveToFirestore(std::string collectionName, std::string playerId, Platform::ValueMap data) {
    // Without an id there is no player's document to address, so the save ends before the service
    // is asked.
    if (playerId.empty()) {
        Engine::Log::Error("Can not save because Data not have PlayerId at " + collectionName);
        co_return false;
    }
    try {
        co_await Singleton::Of<FirebaseService>().GetDocument(collectionName, playerId).Set(data);
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[SAVE TO FIRESTORE] ERROR: {}", error.what()));
    }
    co_return false;
}

}  // namespace SaveLoadOnlineModule
