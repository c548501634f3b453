#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Skeleton/AnimationState.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SkeletonAnimation;
}

namespace Character {

/// One stroke of a combo.
struct AttackAnimation {
    /// Strokes are played by ascending number.
    int number = 0;
    std::string anim;
};

/// Reads "2:attack_2" in a template.
bool ParseField(std::string_view text, AttackAnimation& value);

/// A unit's figure. It knows the names of the unit's animations, plays them on their tracks, and passes the figure's
/// events on to the attack states. An empty name plays nothing and gives no entry.
class CharacterSpineBridge : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void PlayIdle() { PlayAnimation(idleAnim, true); }
    void PlayRun() { PlayAnimation(runAnim, true); }
    Engine::TrackEntryPtr PlayAttack() { return PlayAnimation(attackAnim, false); }
    Engine::TrackEntryPtr PlayDie() { return PlayAnimation(dieAnim, false); }
    /// Laid over whatever plays, and gone again by itself.
    void PlayHurt();
    /// On the main track. An animation that is the current one there goes on, and gives no entry.
    Engine::TrackEntryPtr PlayAnimation(std::string_view animName, bool isLoop);
    Engine::TrackEntryPtr PlayAnimation(int trackIndex, std::string_view animationName, bool isLoop, float timeScale);
    Engine::TrackEntryPtr AddAnimation(int trackIndex, std::string_view animationName, bool isLoop, float delay);
    void AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    /// Clears the main track.
    void ClearTrack();
    void SetTimeScale(float timeScale);
    bool IsPlayingAnimation(std::string_view animationName, int trackIndex) const;

    void ChangeSkin(std::string skinName);
    /// Turns the figure, with all that hangs from it, to the right or the left; 0 leaves it as it is.
    void Face(float directionX);

    /// The event at which an attack strikes or shoots.
    std::string damageEvent = "damage";
    /// The event at which a combo may go on to its next stroke.
    std::string endAttackEvent;
    std::vector<AttackAnimation> comboAttacks;
    Engine::Event<Engine::TrackEntry&, const Engine::AnimationEvent&> OnAnimationEvent;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void RegisterAnimationEvent();
    void UnregisterAnimationEvent();

    /// On this object or below it.
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;

private:
    std::string idleAnim = "idle";
    std::string runAnim = "run";
    std::string dieAnim = "die";
    std::string hurtAnim = "hurt";
    std::string attackAnim = "attack";
};

}  // namespace Character
