/*
 * Binds a screen's four rule lists to their field names and picks the list for a move by its push
 * and enter flags.
 */
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenTransitionAnimationContainer.h"

#include "Engine/Scene/Fields.h"

namespace Orvane {

void ScreenTransitionAnimationContainer::TransitionAnimation::Bind(Engine::Fields& fields) {
    // Both field names lead to the same member, so neither has a value of its own.
    fields.Add("partnerPageIdentifierRegex", PartnerScreenIdentifierRegex);
    fields.Add("partnerScreenIdentifierRegex", PartnerScreenIdentifierRegex);
    AnimationRule::Bind(fields);
}

void ScreenTransitionAnimationContainer::Bind(Engine::Fields& fields) {
    fields.Add("pushEnterAnimations", PushEnterAnimations);
    fields.Add("pushExitAnimations", PushExitAnimations);
    fields.Add("popEnterAnimations", PopEnterAnimations);
    fields.Add("popExitAnimations", PopExitAnimations);
}

// The reference points into this container and must not outlive it.
auto ScreenTransitionAnimationContainer::GetAnimations(bool push, bool enter) const
    -> const std::vector<TransitionAnimation>& {
    if (push) {
        return enter ? PushEnterAnimations : PushExitAnimations;
    }
    return enter ? PopEnterAnimations : PopExitAnimations;
}

}  // namespace Orvane
