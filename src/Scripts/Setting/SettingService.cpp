/*
 * Reads and changes the switches in the player's collection, one field for each SettingType. A
 * change goes into the field, is announced if it concerns music, and is then saved.
 */
#include "Scripts/Setting/SettingService.h"

#include "Scripts/MessagePubSub/MessageExtension.h"

namespace Setting {

bool SettingService::GetPlayerSetting(SettingType settingType) const {
    switch (settingType) {
    case SettingType::music: return Collection().IsOnMusic;
    case SettingType::sound: return Collection().IsOnSound;
    case SettingType::vibration: return Collection().IsOnVibration;
    }
    // Reached only by a value outside the enum, which counts as switched on.
    return true;
}

void SettingService::ChangePlayerSetting(SettingType settingType, bool value) {
    switch (settingType) {
    case SettingType::music:
        Collection().IsOnMusic = value;
        // Published after the field is set, so a listener that reads the setting finds the new
        // value.
        MessageExtension::Pub(MessagePubSub::MessageId::change_setting_music);
        break;
    case SettingType::sound: Collection().IsOnSound = value; break;
    case SettingType::vibration: Collection().IsOnVibration = value; break;
    }
    SavePlayerCollection();
}

}  // namespace Setting
