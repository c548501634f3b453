/*
 * Gives a tower its look and its place as a target. Initialize stores the side, which ShowIcon
 * combines with the fallen state to light exactly one of four icons; a death message carrying the
 * tower's own id later swaps the standing icon for the ruin.
 */
#include "Scripts/Character/TowerBridge.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

namespace Character {

using Engine::Vec2;

void TowerBridge::Bind(Engine::Fields& fields) {
    CharacterBridge::Bind(fields);
    fields.Add("allyIcon", allyIcon);
    fields.Add("enemyIcon", enemyIcon);
    fields.Add("allyLoseIcon", allyLoseIcon);
    fields.Add("enemyLoseIcon", enemyLoseIcon);
}

void TowerBridge::OnCreate() {
    CharacterBridge::OnCreate();
    MessageExtension::Sub(this, MessagePubSub::MessageId::character_die, &TowerBridge::OnCharacterDie);
}

void TowerBridge::Initialize(Character::CharacterType characterType, float statMultiplier) {
    // The side must be set first, because ShowIcon reads it.
    _characterType = characterType;
    ShowIcon(false);
    ReloadData(statMultiplier);
}

// The tower keeps its own x but takes the asker's height. At (8, 0), asked with (3, 1.5), it
// answers (8, 1.5).
Vec2 TowerBridge::GetCharacterPosition(bool haveOrderPos, Vec2 orderPos) const {
    const Vec2 foot = Node().WorldPosition();
    return {foot.x, haveOrderPos ? orderPos.y : foot.y};
}

Vec2 TowerBridge::GetShouldBeHitPosition(bool haveOrderPos, Vec2 orderPos) const {
    return GetCharacterPosition(haveOrderPos, orderPos);
}

void TowerBridge::OnCharacterDie(int instanceId) {
    // The message tells of any character's death, so other ids are ignored.
    if (instanceId == GetIDInstance()) {
        ShowIcon(true);
        SingleBehaviour::Of<Sound::SoundService>().PlaySound(Sound::SoundType::tower_die);
    }
}

void TowerBridge::ShowIcon(bool hasFallen) {
    const bool isAlly = _characterType == CharacterType::ally;
    allyIcon->SetActive(isAlly && !hasFallen);
    enemyIcon->SetActive(!isAlly && !hasFallen);
    allyLoseIcon->SetActive(isAlly && hasFallen);
    enemyLoseIcon->SetActive(!isAlly && hasFallen);
}

}  // namespace Character
