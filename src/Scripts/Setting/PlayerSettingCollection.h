#pragma once

#include "Scripts/Player/BasePlayerCollection.h"

namespace Setting {

/// The three switches of the settings dialog.
struct PlayerSettingCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    bool IsOnMusic = true;
    bool IsOnSound = true;
    bool IsOnVibration = true;
};

}  // namespace Setting
