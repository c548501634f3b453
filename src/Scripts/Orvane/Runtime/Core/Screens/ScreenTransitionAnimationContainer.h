/*
 * Holds a screen's animation rules in four lists, one for each mix of push or pop and enter or
 * exit. A lookup picks the list by the two flags and takes the first rule that fits the partner's
 * identifier.
 */
#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"

namespace Orvane {

/// A screen's own animations, chosen by the identifier of the screen that it swaps places with.
struct ScreenTransitionAnimationContainer {
    struct TransitionAnimation : PartnerAnimationRule {
        void Bind(Engine::Fields& fields);
        bool IsValid(const std::string& partnerScreenIdentifier) const {
            return IsValidFor(PartnerScreenIdentifierRegex, partnerScreenIdentifier);
        }

        std::string PartnerScreenIdentifierRegex;
    };

    void Bind(Engine::Fields& fields);
    const std::vector<TransitionAnimation>& GetAnimations(bool push, bool enter) const;
    Link<ITransitionAnimation> GetAnimation(bool push, bool enter,
                                            const std::string& partnerTransitionIdentifier) const {
        return FirstValidAnimation(GetAnimations(push, enter), partnerTransitionIdentifier);
    }

    // Order matters in each list: a rule with an animation and an empty pattern fits any partner,
    // so rules placed after it are never reached.
    std::vector<TransitionAnimation> PushEnterAnimations;
    std::vector<TransitionAnimation> PushExitAnimations;
    std::vector<TransitionAnimation> PopEnterAnimations;
    std::vector<TransitionAnimation> PopExitAnimations;
};

}  // namespace Orvane
