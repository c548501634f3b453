/*
 * Carries a hit to its target at most once, whether the flight ends or is cut short. Launch loads
 * the hit and starts a tween, whose completion runs Contact: it delivers, shows the impact and
 * returns the missile to its pool. Being switched off delivers too, and _takeDamage, shared by
 * both ways, lets only the first through.
 */
#include "Scripts/Character/Bullet.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterConstant.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Pooling/PoolService.h"
#include "Scripts/Utils/CustomUtilities.h"
#include "common/SingleBehaviour.h"

#include <cmath>

namespace Character {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

Pooling::PoolService& Pools() {
    return SingleBehaviour::Of<Pooling::PoolService>();
}

}  // namespace

void Bullet::Bind(Engine::Fields& fields) {
    fields.Add("rotateToTarget", rotateToTarget);
    fields.Add("flyTime", flyTime);
    fields.AddOptional("effectBullet", effectBullet);
    fields.Add("isHaveStartEffect", isHaveStartEffect);
    fields.AddOptional("startEffect", startEffect);
    fields.Add("isHaveImpact", isHaveImpact);
    fields.AddOptional("impactEffect", impactEffect);
}

void Bullet::Warm() const {
    for (const Ref<SceneObject>& object : {Ref<SceneObject>{Node()}, startEffect, impactEffect}) {
        Pools().Warm(object);
    }
}

void Bullet::OnEnable() {
    _takeDamage = false;
    _damageTransfer = {};
}

void Bullet::OnDisable() {
    // Stopped first, so that the tween cannot complete and call Contact on a missile already put
    // away.
    _flyTween.Kill();
    // An object that goes with its scene is disabled without having been switched off.
    if (!Node().IsActiveSelf() || !IsEnabled()) {
        Deliver();
    }
}

void Bullet::Load(const DamageTransfer& damageTransfer) {
    // First, because being switched on unloads the bullet.
    Node().SetActive(true);
    _damageTransfer = damageTransfer;
    _targetLifeNumber = damageTransfer.specificTarget ? damageTransfer.specificTarget->LifeNumber() : 0;
}

float Bullet::FlightTime(float distance, float maxDistance) const {
    return maxDistance > 0 ? distance / maxDistance * flyTime : 0;
}

void Bullet::FlyStraight(Vec2 targetPosition, float seconds) {
    _targetPosition = targetPosition;
    _direction = targetPosition - Node().WorldPosition();
    if (rotateToTarget && effectBullet) {
        // Turned before Fly, which copies this angle to the start effect. A direction of (1, 1)
        // gives 45 degrees, (-1, 0) gives 180.
        effectBullet->Rotation = glm::degrees(std::atan2(_direction.y, _direction.x));
    }
    Fly(Engine::Tweens::Move(Node(), targetPosition, seconds));
}

void Bullet::Fly(Engine::Tween flight) {
    if (const auto flash = isHaveStartEffect ? ShowEffect(startEffect) : nullptr; flash && effectBullet) {
        flash->Rotation = effectBullet->Rotation;
    }
    _flyTween.Kill();
    _flyTween = flight.SetEase(Engine::Ease::linear).OnComplete(this, &Bullet::Contact);
}

void Bullet::Contact() {
    Deliver();
    if (isHaveImpact) {
        ShowEffect(impactEffect);
    }
    // Goes last, as the impact takes its place from this node. The switch-off finds the hit
    // already delivered.
    Pools().DeSpawn(Node());
}

// The mark is set even when the target is gone, and before the hit is handed on, so a second call
// during the hit does nothing. A target aimed at in life 3 and now in life 4 takes no damage.
void Bullet::Deliver() {
    const CharacterBridge* target = _damageTransfer.specificTarget.Get();
    // While the missile flew, its target may have fallen and come out of the pool again as another soldier.
    if (!std::exchange(_takeDamage, true) && target && target->LifeNumber() == _targetLifeNumber) {
        DeliverToTarget(_damageTransfer);
    }
}

Ref<SceneObject> Bullet::ShowEffect(const Ref<SceneObject>& effect) const {
    const Ref<SceneObject> shown = Pools().Spawn(effect);
    if (shown) {
        shown->SetWorldPosition(Node().WorldPosition());
    }
    return shown;
}

void BulletLinear::Launch(Vec2 targetPosition, const DamageTransfer& damageTransfer, float maxDistance) {
    Load(damageTransfer);
    FlyStraight(targetPosition, FlightTime(glm::distance(Node().WorldPosition(), targetPosition), maxDistance));
}

void BulletLinear::Update() {
    // Ends the flight once the x check reports contact, without waiting for the tween. When the
    // target is gone, the flight is left to the tween.
    if (!_takeDamage && _damageTransfer.specificTarget &&
        CustomUtilities::IsContactedByX(Node().WorldPosition().x, _targetPosition.x, _direction.x)) {
        Contact();
    }
}

void BulletCurve::Bind(Engine::Fields& fields) {
    Bullet::Bind(fields);
    fields.Add("jumpPower", jumpPower);
}

void BulletCurve::Launch(Vec2 targetPosition, const DamageTransfer& damageTransfer, float maxDistance) {
    Load(damageTransfer);
    // Measured between the two units, not from the missile, so both must exist here. At 7 or less
    // it flies straight, at 7.5 it takes the arc.
    const float distance = glm::distance(damageTransfer.sourceDamage->GetCharacterPosition(),
                                         damageTransfer.specificTarget->GetCharacterPosition());
    const float seconds = FlightTime(distance, maxDistance);
    if (distance <= CharacterConstant::DISTANCE_USE_CURVE_BULLET) {
        FlyStraight(targetPosition, seconds);
    } else {
        Fly(Engine::Tweens::Jump(Node(), targetPosition, jumpPower, 1, seconds));
    }
}

}  // namespace Character
