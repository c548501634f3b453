/*
 * Lists the saved settings for the archive, the base class's fields first, then each switch under
 * two names.
 */
#include "Scripts/Setting/PlayerSettingCollection.h"

namespace Setting {

void PlayerSettingCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("IsOnMusic", "is_on_music", IsOnMusic);
    archive.Field("IsOnSound", "is_on_sound", IsOnSound);
    archive.Field("IsOnVibration", "is_on_vibration", IsOnVibration);
}

}  // namespace Setting
