#pragma once

#include "Scripts/Character/CharacterBridge.h"

namespace Character {

/// A side's stronghold. It spans the whole road, so that everyone reaches it and shoots at it at their own height, and
/// it stays on the field as a ruin when it has fallen. Its characterId is its age id.
class TowerBridge final : public CharacterBridge {
public:
    void Bind(Engine::Fields& fields) override;
    void Initialize(Character::CharacterType characterType, float statMultiplier = 1) override;
    Engine::Vec2 GetCharacterPosition(bool haveOrderPos = false, Engine::Vec2 orderPos = {}) const override;
    Engine::Vec2 GetShouldBeHitPosition(bool haveOrderPos = false, Engine::Vec2 orderPos = {}) const override;

private:
    void OnCreate() override;
    void OnCharacterDie(int instanceId);
    void ShowIcon(bool hasFallen);

    Engine::Ref<Engine::SceneObject> allyIcon;
    Engine::Ref<Engine::SceneObject> enemyIcon;
    Engine::Ref<Engine::SceneObject> allyLoseIcon;
    Engine::Ref<Engine::SceneObject> enemyLoseIcon;
};

}  // namespace Character
