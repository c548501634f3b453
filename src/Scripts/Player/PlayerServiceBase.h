#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Player/PlayerCollectionName.h"

#include <string>

namespace Player {

/// A service that owns one saved collection, as the flows see it that act on all of them. Services derive from
/// PersistedService, which implements these operations.
class PlayerServiceBase : public Engine::Object {
public:
    /// The service's construction proper: load the collection, read tables, subscribe. The registry calls it once, when
    /// it can already hand the service out, so that whatever this reaches may ask for the service in turn.
    virtual void SetUp() { CreateOrLoadPlayerCollection(); }

    virtual PlayerCollectionName CollectionName() const = 0;
    /// Reloads, unless there is a live collection.
    virtual void CreateOrLoadPlayerCollection() = 0;
    /// Writes the live collection to the device. It follows every change.
    virtual void SavePlayerCollection() = 0;
    /// Takes the device copy as the live collection, or a new one when there is none. A service that builds working
    /// objects on its collection overrides this to release them first and rebuild them afterwards.
    virtual void ReloadPlayerCollection() = 0;
    /// Gives the live collection the signed-in account's id, and saves it.
    virtual void SyncPlayerId() = 0;
    /// Makes the cloud copy or the device copy that of both sides, and says whether both were written. A live
    /// collection that this supersedes stays until the next reload, but is no longer saved.
    virtual Engine::Task<bool> SaveOverride(bool selectOnline) = 0;

protected:
    /// Empty when nobody is signed in.
    static std::string SignedInPlayerId();
};

}  // namespace Player
