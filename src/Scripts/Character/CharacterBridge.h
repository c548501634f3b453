#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Character/CharacterType.h"

namespace Character {

class CharacterBehaviour;
class CharacterDamageBridge;
class CharacterEffectBridge;
class CharacterSpineBridge;
class CharacterStateController;
class CharacterStatsBridge;

/// The root of everything that fights: a soldier, a tower, a boss, the pet. It finds the unit's parts and is the one
/// handle that the rest of the battle holds. Units are pooled, and Initialize begins each of their lives.
class CharacterBridge : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Makes the unit a fresh one of that side.
    virtual void Initialize(Character::CharacterType characterType, float statMultiplier = 1);
    /// Puts every part back to its beginning.
    void ReloadData(float statMultiplier = 1);
    /// Takes the unit off the field and out of the battle's registries. It counts as dead, though nobody killed it.
    void DeSpawnCharacter();
    void SetImmortal(bool isImmortal);

    /// The point that others measure to. They pass their own position, because a tower answers at the asker's height.
    virtual Engine::Vec2 GetCharacterPosition(bool haveOrderPos = false, Engine::Vec2 orderPos = {}) const;
    /// The point that missiles fly to.
    virtual Engine::Vec2 GetShouldBeHitPosition(bool haveOrderPos = false, Engine::Vec2 orderPos = {}) const;
    /// The unit's key in the registries, and the payload of character_die.
    int GetIDInstance() const { return InstanceId(); }
    /// Tells the lives of a pooled unit apart.
    int LifeNumber() const { return _lifeNumber; }

    Character::CharacterType CharacterType() const { return _characterType; }
    /// Chooses a boss's stats; 0 for all others.
    int Level() const { return _level; }

    /// Every unit has stats; any other part may be absent.
    const Engine::Ref<Character::CharacterStatsBridge>& CharacterStatsBridge() const { return _stats; }
    const Engine::Ref<Character::CharacterSpineBridge>& CharacterSpineBridge() const { return _spine; }
    const Engine::Ref<Character::CharacterDamageBridge>& CharacterDamageBridge() const { return _damage; }
    const Engine::Ref<Character::CharacterStateController>& CharacterStateController() const { return _controller; }
    const Engine::Ref<Character::CharacterBehaviour>& CharacterBehaviour() const { return _behaviour; }
    const Engine::Ref<Character::CharacterEffectBridge>& CharacterEffectBridge() const { return _effects; }

    /// The part as its subclass T; empty when it is none.
    template <class T>
    Engine::Ref<T> GetCharacterStatsBridge() const {
        return _stats.template As<T>();
    }
    template <class T>
    Engine::Ref<T> GetCharacterSpineBridge() const {
        return _spine.template As<T>();
    }
    template <class T>
    Engine::Ref<T> GetCharacterDamageBridge() const {
        return _damage.template As<T>();
    }
    template <class T>
    Engine::Ref<T> GetCharacterBehaviour() const {
        return _behaviour.template As<T>();
    }

    /// What the tables know it by: the unit id, or a tower's age id.
    int characterId = 0;

protected:
    void OnCreate() override;

    Character::CharacterType _characterType = Character::CharacterType::ally;
    int _level = 0;

private:
    bool IsTower() const;
    void OnEndCampaign(bool isWin);
    void OnCheatImmortal(bool immortal);
    void OnCheatClearEnemy();

    Engine::Ref<Engine::SceneObject> shouldBeHitPos;

    Engine::Ref<Character::CharacterStatsBridge> _stats;
    Engine::Ref<Character::CharacterSpineBridge> _spine;
    Engine::Ref<Character::CharacterDamageBridge> _damage;
    Engine::Ref<Character::CharacterStateController> _controller;
    Engine::Ref<Character::CharacterBehaviour> _behaviour;
    Engine::Ref<Character::CharacterEffectBridge> _effects;
    int _lifeNumber = 0;
};

}  // namespace Character
