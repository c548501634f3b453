/*
 * Alternates a looping idle animation with a single run of the trick. Each enable starts the idle
 * and schedules the trick, and the end of the trick starts both again; with an empty cuteAnim the
 * idle simply goes on.
 */
#include "Scripts/Shop/UI/PackPetLegendaryPlayAnim.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Utils/Extension.h"

namespace Shop {
namespace {

constexpr int TRACK = 2;

}  // namespace

void PackPetLegendaryPlayAnim::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("spinePet", spinePet);
    fields.Add("idleAnim", idleAnim);
    fields.Add("cuteAnim", cuteAnim);
    fields.Add("cuteDelay", cuteDelay);
}

void PackPetLegendaryPlayAnim::LoadSpine() {
    spinePet->State().SetAnimation(TRACK, idleAnim, true);
    if (!cuteAnim.empty()) {
        Extension::StartDelayMethod(*this, cuteDelay, [this] { PlayFunAnim(); }).Forget();
    }
}

void PackPetLegendaryPlayAnim::PlayFunAnim() {
    // The trick is set without looping, so Complete marks its one end. A looping track would
    // report it on every pass.
    spinePet->State().SetAnimation(TRACK, cuteAnim, false)->Complete.Add(this, [this](Engine::TrackEntry&) {
        LoadSpine();
    });
}

}  // namespace Shop
