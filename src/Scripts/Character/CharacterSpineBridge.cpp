/*
 * Plays a unit's named animations on the tracks of its SkeletonAnimation and hands the events of
 * those tracks on to OnAnimationEvent. OnCreate finds the skeleton and subscribes to it, and the
 * other methods use it without a test, so it has to run before them. The main track leaves an
 * animation alone that is already current, while the hurt track starts anew with each hurt and
 * empties itself afterwards.
 */
#include "Scripts/Character/CharacterSpineBridge.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Character/CharacterConstant.h"

#include <cmath>

namespace Character {

using CharacterConstant::ANIM_HURT_TRACK_INDEX;
using CharacterConstant::ANIM_TRACK_INDEX;
using Engine::TrackEntryPtr;

namespace {
// The mix time from the hurt animation to the empty one, short enough to look like a cut.
constexpr float HURT_FADE_TIME = 0.01f;
}

bool ParseField(std::string_view text, AttackAnimation& value) {
    const auto pieces = Engine::Split(text, ":");
    // Text that does not split into exactly two pieces fails. The number is read first, so it may
    // already be set in value when the name is refused.
    return pieces.size() == 2 && Engine::ParseField(pieces[0], value.number) &&
           Engine::ParseField(pieces[1], value.anim);
}

void CharacterSpineBridge::Bind(Engine::Fields& fields) {
    fields.Add("idleAnim", idleAnim);
    fields.Add("runAnim", runAnim);
    fields.Add("dieAnim", dieAnim);
    fields.Add("hurtAnim", hurtAnim);
    fields.Add("attackAnim", attackAnim);
    fields.Add("damageEvent", damageEvent);
    fields.Add("endAttackEvent", endAttackEvent);
    fields.Add("comboAttacks", comboAttacks);
}

void CharacterSpineBridge::OnCreate() {
    skeletonAnimation = Node().GetComponentInChildren<Engine::SkeletonAnimation>();
    if (!skeletonAnimation) {
        throw Engine::ContentError(Node().Path(), "there is no SkeletonAnimation on or below this object");
    }
    RegisterAnimationEvent();
}

void CharacterSpineBridge::OnEnable() {
    skeletonAnimation->SetToSetupPose();
}

void CharacterSpineBridge::RegisterAnimationEvent() {
    // Subscribed under this as the key, by which UnregisterAnimationEvent takes it off again.
    skeletonAnimation->State().OnEvent.Add(this,
                                           [this](Engine::TrackEntry& entry, const Engine::AnimationEvent& event) {
                                               OnAnimationEvent.Invoke(entry, event);
                                           });
}

void CharacterSpineBridge::UnregisterAnimationEvent() {
    skeletonAnimation->State().OnEvent.Remove(this);
}

void CharacterSpineBridge::PlayHurt() {
    if (const TrackEntryPtr entry = PlayAnimation(ANIM_HURT_TRACK_INDEX, hurtAnim, false, 1)) {
        // The delay is the length of the hurt animation, so one that lasts 0.3 is followed by the
        // empty animation at 0.3. Without that entry the last hurt pose would stay over the main
        // track.
        AddEmptyAnimation(ANIM_HURT_TRACK_INDEX, HURT_FADE_TIME, entry->Animation->Duration);
    }
}

TrackEntryPtr CharacterSpineBridge::PlayAnimation(std::string_view animName, bool isLoop) {
    // Null has two meanings here: the animation is already current, or its name is empty. A caller
    // that wants the same animation from its start has to call ClearTrack first.
    return IsPlayingAnimation(animName, ANIM_TRACK_INDEX) ? nullptr
                                                          : PlayAnimation(ANIM_TRACK_INDEX, animName, isLoop, 1);
}

TrackEntryPtr CharacterSpineBridge::PlayAnimation(int trackIndex, std::string_view animationName, bool isLoop,
                                                  float timeScale) {
    if (animationName.empty()) {
        return nullptr;
    }
    // The scale belongs to the whole figure and not to one track, so a start on the hurt track
    // sets the pace of the main track too.
    SetTimeScale(timeScale);
    return skeletonAnimation->State().SetAnimation(trackIndex, animationName, isLoop);
}

TrackEntryPtr CharacterSpineBridge::AddAnimation(int trackIndex, std::string_view animationName, bool isLoop,
                                                 float delay) {
    return animationName.empty() ? nullptr
                                 : skeletonAnimation->State().AddAnimation(trackIndex, animationName, isLoop, delay);
}

void CharacterSpineBridge::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    skeletonAnimation->State().AddEmptyAnimation(trackIndex, mixDuration, delay);
}

void CharacterSpineBridge::ClearTrack() {
    skeletonAnimation->State().ClearTrack(ANIM_TRACK_INDEX);
}

void CharacterSpineBridge::SetTimeScale(float timeScale) {
    skeletonAnimation->TimeScale = timeScale;
}

bool CharacterSpineBridge::IsPlayingAnimation(std::string_view animationName, int trackIndex) const {
    // The entry is null on a track where nothing plays.
    const TrackEntryPtr& entry = skeletonAnimation->State().Current(trackIndex);
    return entry && entry->Animation && entry->Animation->Name == animationName;
}

void CharacterSpineBridge::ChangeSkin(std::string skinName) {
    skeletonAnimation->SetSkin(std::move(skinName));
    // The slots keep their old attachments until the setup pose is applied, so this has to follow
    // the change of skin.
    skeletonAnimation->SetToSetupPose();
}

void CharacterSpineBridge::Face(float directionX) {
    // copysign keeps the size and takes only the sign: a scale of 1.5 and a direction of -0.2 give
    // -1.5. A 0 carries a sign as well, and would turn a figure that has merely stopped.
    if (directionX != 0) {
        Node().Scale.x = std::copysign(Node().Scale.x, directionX);
    }
}

}  // namespace Character
