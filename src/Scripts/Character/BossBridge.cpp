/*
 * Starts a boss's life from the pool and plays a sound when it dies. Initialize runs ReloadData,
 * whose InitStats call ends in LoadStats, so the level read there must already be set.
 */
#include "Scripts/Character/BossBridge.h"

#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

namespace Character {

void BossBridge::OnCreate() {
    CharacterBridge::OnCreate();
    MessageExtension::Sub(this, MessagePubSub::MessageId::character_die, &BossBridge::OnCharacterDie);
}

// Replaces the base version without calling it, so no skin is changed.
void BossBridge::Initialize(Character::CharacterType characterType, float statMultiplier) {
    _characterType = characterType;
    ReloadData(statMultiplier);
}

void BossBridge::OnCharacterDie(int instanceId) {
    // The message tells of any unit's death, so the id picks out this boss's own.
    if (instanceId == GetIDInstance()) {
        SingleBehaviour::Of<Sound::SoundService>().PlaySound(Sound::SoundType::on_dead);
    }
}

void BossStatsBridge::LoadStats() {
    SetStats(LoadResourceService::LoadCsv<CharacterDataConfig>()->GetBossStatsFollowLevel(characterBridge->characterId,
                                                                                          characterBridge->Level()));
}

}  // namespace Character
