#pragma once

#include "Scripts/Player/BasePlayerCollection.h"

namespace InAppReview {

/// Whether the player has agreed to rate the game. That stays on the device: the cloud document holds only the id.
struct PlayerInAppReviewCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override {
        BasePlayerCollection::Describe(archive);
        archive.Field("Rated", "", Rated);
    }

    bool Rated = false;
};

}  // namespace InAppReview
