#pragma once

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Shared/TransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

/// Whether a rule plays a component of the view's own template or a shared animation.
enum class AnimationAssetType { Behaviour, Object };

/// Names the animation that a view plays in place of the settings' default.
struct AnimationRule {
    void Bind(Engine::Fields& fields);
    /// The component itself or a fresh copy of the shared animation; false when the chosen field is empty.
    Link<ITransitionAnimation> GetAnimation() const;

    AnimationAssetType AssetType = AnimationAssetType::Behaviour;
    Engine::Ref<TransitionAnimationBehaviour> AnimationBehaviour;
    Engine::Ref<TransitionAnimationObject> AnimationObject;
};

/// A rule that holds only for certain partners: those in whose identifier a regular expression is found.
class PartnerAnimationRule : public AnimationRule {
protected:
    /// An empty pattern takes any partner, also none. A rule without an animation is never valid.
    bool IsValidFor(const std::string& pattern, const std::string& partnerIdentifier) const;

private:
    struct CompiledPattern;
    mutable std::shared_ptr<const CompiledPattern> _compiled;
};

/// The animation of the first rule that is valid for the partner; false when none is.
template <class Rule>
Link<ITransitionAnimation> FirstValidAnimation(const std::vector<Rule>& rules, const std::string& partnerIdentifier) {
    for (const Rule& rule : rules) {
        if (rule.IsValid(partnerIdentifier)) {
            return rule.GetAnimation();
        }
    }
    return nullptr;
}

/// The rules of a view that has partners: one list to enter and one to leave with.
template <class Rule>
struct EnterExitRules {
    using TransitionAnimation = Rule;

    void Bind(Engine::Fields& fields) {
        fields.Add("enterAnimations", EnterAnimations);
        fields.Add("exitAnimations", ExitAnimations);
    }
    Link<ITransitionAnimation> GetAnimation(bool enter, const std::string& partnerTransitionIdentifier) const {
        return FirstValidAnimation(enter ? EnterAnimations : ExitAnimations, partnerTransitionIdentifier);
    }

    std::vector<Rule> EnterAnimations;
    std::vector<Rule> ExitAnimations;
};

/// The animations of a view that has no partner: one to enter and one to leave with.
struct EnterExitAnimations {
    using TransitionAnimation = AnimationRule;

    void Bind(Engine::Fields& fields);
    Link<ITransitionAnimation> GetAnimation(bool enter) const {
        return (enter ? EnterAnimation : ExitAnimation).GetAnimation();
    }

    TransitionAnimation EnterAnimation;
    TransitionAnimation ExitAnimation;
};

}  // namespace Orvane
