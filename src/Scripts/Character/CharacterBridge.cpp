/*
 * Holds a unit together over its pooled lives. OnCreate finds the parts once and subscribes to the
 * battle's messages; Initialize then begins a life through ReloadData, which resets the parts in a
 * fixed order, and DeSpawnCharacter ends it. The message handlers check the unit's side, set by
 * Initialize, before they act.
 */
#include "Scripts/Character/CharacterBridge.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Character/CharacterBehaviour.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Character/CharacterEffectBridge.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"
#include "Scripts/Character/TowerBridge.h"
#include "Scripts/Cheat/RunCheats.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Pooling/PoolService.h"
#include "Scripts/Utils/CustomUtilities.h"
#include "common/SingleBehaviour.h"

namespace Character {
namespace {

using MessagePubSub::MessageId;

// Stores the part, empty if the branch has none, and gives it its way back to the unit. The
// requires test is made at compile time, so a part class without SetCharacterBridge is simply
// stored.
template <class Part>
void FindPart(CharacterBridge& unit, Engine::Ref<Part>& part) {
    part = CustomUtilities::GetComponentInBranch<Part>(unit);
    if constexpr (requires { part->SetCharacterBridge(unit); }) {
        if (part) {
            part->SetCharacterBridge(unit);
        }
    }
}

}  // namespace

void CharacterBridge::Bind(Engine::Fields& fields) {
    fields.Add("characterId", characterId);
    fields.AddOptional("shouldBeHitPos", shouldBeHitPos);
}

void CharacterBridge::OnCreate() {
    FindPart(*this, _stats);
    FindPart(*this, _spine);
    FindPart(*this, _damage);
    FindPart(*this, _controller);
    FindPart(*this, _behaviour);
    FindPart(*this, _effects);
    // Stats are used without a check later on, so a unit lacking them is refused at creation; the
    // other parts are tested before use.
    if (!_stats) {
        throw Engine::ContentError(Node().Path(), "a unit needs a CharacterStatsBridge");
    }
    MessageExtension::Sub(this, MessageId::campaign_finish_game, &CharacterBridge::OnEndCampaign);
    MessageExtension::Sub(this, MessageId::cheat_immortal, &CharacterBridge::OnCheatImmortal);
    MessageExtension::Sub(this, MessageId::cheat_clear_enemy, &CharacterBridge::OnCheatClearEnemy);
}

void CharacterBridge::Initialize(Character::CharacterType characterType, float statMultiplier) {
    _characterType = characterType;
    ReloadData(statMultiplier);
    if (_spine) {
        _spine->ChangeSkin(Engine::EnumName(characterType));
    }
    // Comes after ReloadData, because the damage part's InitData switches immortality off. This
    // covers units that arrive while the cheat is on; OnCheatImmortal covers those already there.
    if (characterType == CharacterType::ally && Cheat::CheatOther::Immortal()) {
        SetImmortal(true);
    }
}

void CharacterBridge::ReloadData(float statMultiplier) {
    // A missile remembers the number it was launched at, so raising it makes hits meant for the
    // last life pass this one by.
    ++_lifeNumber;
    // What is left of the last life goes first, or it would take its values out of the new stats.
    if (_effects) {
        _effects->InitData();
    }
    _stats->InitStats(statMultiplier);
    if (_controller) {
        _controller->InitData();
    }
    if (_behaviour) {
        _behaviour->InitData();
    }
    if (_damage) {
        _damage->InitData();
    }
    if (_spine) {
        _spine->Face(_characterType == CharacterType::ally ? 1 : -1);
    }
}

void CharacterBridge::DeSpawnCharacter() {
    _stats->MakeCharacterDie();
    if (const auto& manager = Gameplay::ManagerModeBase::instance()) {
        manager->Withdraw(GetIDInstance());
    }
    SingleBehaviour::Of<Pooling::PoolService>().DeSpawn(Node());
}

void CharacterBridge::SetImmortal(bool isImmortal) {
    if (_damage) {
        _damage->SetImmortal(isImmortal);
    }
}

Engine::Vec2 CharacterBridge::GetCharacterPosition(bool, Engine::Vec2) const {
    return Node().WorldPosition();
}

Engine::Vec2 CharacterBridge::GetShouldBeHitPosition(bool, Engine::Vec2) const {
    // Without a marked point, missiles fly to the unit's own position.
    return (shouldBeHitPos ? *shouldBeHitPos : Node()).WorldPosition();
}

bool CharacterBridge::IsTower() const {
    return CustomUtilities::GetComponentInBranch<TowerBridge>(*this) != nullptr;
}

void CharacterBridge::OnEndCampaign(bool isWin) {
    // Clears the losing side: a win removes the enemies, a loss the allies. Towers stay.
    if (_characterType == (isWin ? CharacterType::enemy : CharacterType::ally) && !IsTower()) {
        DeSpawnCharacter();
    }
}

void CharacterBridge::OnCheatImmortal(bool immortal) {
    if (_characterType == CharacterType::ally) {
        SetImmortal(immortal);
    }
}

void CharacterBridge::OnCheatClearEnemy() {
    // A tower that died unannounced could never be destroyed, and so the battle never be won.
    if (_characterType == CharacterType::enemy && !IsTower()) {
        // Only marks the unit dead; unlike OnEndCampaign, it does not withdraw or pool the unit
        // itself.
        _stats->MakeCharacterDie();
    }
}

}  // namespace Character
