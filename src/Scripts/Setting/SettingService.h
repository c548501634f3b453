#pragma once

#include "Scripts/Player/PersistedService.h"
#include "Scripts/Setting/PlayerSettingCollection.h"

namespace Setting {

enum class SettingType { music, sound, vibration };

/// Keeps the player's on/off settings.
class SettingService final
    : public Player::PersistedService<PlayerSettingCollection, Player::PlayerCollectionName::player_setting> {
public:
    bool GetPlayerSetting(SettingType settingType) const;
    /// A change of the music is announced with change_setting_music.
    void ChangePlayerSetting(SettingType settingType, bool value);
};

}  // namespace Setting
