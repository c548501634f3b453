#pragma once

#include "Scripts/SaveLoad/Archive.h"

#include <string>

namespace Player {

/// One feature's share of the player's progress: plain data whose default values are those of a new game.
class BasePlayerCollection : public SaveLoad::IFirestoreDeserialize {
public:
    /// The cloud's name of PlayerId, which every document has.
    static constexpr std::string_view PLAYER_ID_FIELD = "_id";

    /// An override calls this first.
    void Describe(SaveLoad::Archive& archive) override { archive.Field("PlayerId", PLAYER_ID_FIELD, PlayerId); }

    /// The account that the collection belongs to; empty until one has been bound.
    std::string PlayerId;
};

}  // namespace Player
