#pragma once

#include "Scripts/SaveLoad/Archive.h"

#include <string>

namespace Player {

/// One feature's share of the player's progress: plain data whose default values are those of a new game.
class BasePlayerCollection : public SaveLoad::IFirestoreDeserialize {
public:
    /// An override calls this first.
    void Describe(SaveLoad::Archive& archive) override { archive.Field("PlayerId", "_id", PlayerId); }

    /// The account that the collection belongs to; empty until one has been bound.
    std::string PlayerId;
};

}  // namespace Player
