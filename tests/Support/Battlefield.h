/*
 * Stands in for a game mode in tests of battle. A unit comes in by Enter, or by Send when it still
 * has to be spawned, and is filed by instance id in the registry of its side. From OnCreate on,
 * each character_die message is handed to Withdraw.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Gameplay/GameplayHelper.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/MessagePubSub/MessageExtension.h"

namespace Testing {

/// A battle without rules: it keeps the registries, and nobody comes, wins or is paid unless the test says so.
class Battlefield final : public Gameplay::ManagerModeBase {
public:
    Gameplay::GameplayMode GameplayMode() const override { return Gameplay::GameplayMode::campaign; }
    bool IsFinishGame() const override { return false; }

    Character::CharacterBridge& Enter(const Engine::Ref<Character::CharacterBridge>& unit,
                                      Character::CharacterType side) {
        unit->Initialize(side);
        (side == Character::CharacterType::ally ? aliveAllies : aliveEnemies)[unit->GetIDInstance()] = unit;
        return *unit;
    }

    Character::CharacterBridge& Send(int characterId, Character::CharacterType side, Engine::Vec2 position) {
        return Enter(GameplayHelper::SpawnCharacter(characterId, position), side);
    }

private:
    void OnCreate() override {
        ManagerModeBase::OnCreate();
        MessageExtension::Sub(this, MessagePubSub::MessageId::character_die, &Battlefield::Withdraw);
    }
    void OnOpenMode() override {}
    void OnCloseMode() override {}
};

}  // namespace Testing
