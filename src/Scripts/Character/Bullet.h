#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Character/DamageTransfer.h"

namespace Character {

/// A pooled missile that carries one hit to one unit. It flies to where the target stood at the launch and never
/// misses; one that is taken away in flight delivers its hit at once, unless the whole battle is going.
class Bullet : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Flies from where it stands. It would take flyTime for `maxDistance`, the shooter's reach.
    virtual void Launch(Engine::Vec2 targetPosition, const DamageTransfer& damageTransfer, float maxDistance) = 0;
    /// Prepares the pools of this template and of its effects.
    void Warm() const;

protected:
    void Load(const DamageTransfer& damageTransfer);
    float FlightTime(float distance, float maxDistance) const;
    void FlyStraight(Engine::Vec2 targetPosition, float seconds);
    void Fly(Engine::Tween flight);
    void Contact();

    DamageTransfer _damageTransfer;
    /// Whether the hit has been delivered.
    bool _takeDamage = false;
    Engine::Vec2 _direction{0};
    Engine::Vec2 _targetPosition{0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Deliver();
    Engine::Ref<Engine::SceneObject> ShowEffect(const Engine::Ref<Engine::SceneObject>& effect) const;

    bool rotateToTarget = true;
    float flyTime = 0.5f;
    /// The visible body.
    Engine::Ref<Engine::SceneObject> effectBullet;
    bool isHaveStartEffect = true;
    Engine::Ref<Engine::SceneObject> startEffect;
    bool isHaveImpact = true;
    Engine::Ref<Engine::SceneObject> impactEffect;

    Engine::Tween _flyTween;
    int _targetLifeNumber = 0;
};

/// A missile that flies straight.
class BulletLinear final : public Bullet {
public:
    void Launch(Engine::Vec2 targetPosition, const DamageTransfer& damageTransfer, float maxDistance) override;

private:
    void Update() override;
};

/// A missile that flies an arc to a distant target, and straight to a near one.
class BulletCurve final : public Bullet {
public:
    void Bind(Engine::Fields& fields) override;
    void Launch(Engine::Vec2 targetPosition, const DamageTransfer& damageTransfer, float maxDistance) override;

private:
    /// The height of the arc.
    float jumpPower = 10;
};

}  // namespace Character
