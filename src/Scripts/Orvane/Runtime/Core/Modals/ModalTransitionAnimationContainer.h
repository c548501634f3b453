#pragma once

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"

namespace Orvane {

/// A modal's own animations, chosen by the identifier of the modal that it covers or uncovers.
struct ModalTransitionAnimationContainer {
    struct TransitionAnimation : PartnerAnimationRule {
        void Bind(Engine::Fields& fields) {
            fields.Add("partnerModalIdentifierRegex", PartnerModalIdentifierRegex);
            AnimationRule::Bind(fields);
        }
        bool IsValid(const std::string& partnerTransitionIdentifier) const {
            return IsValidFor(PartnerModalIdentifierRegex, partnerTransitionIdentifier);
        }

        std::string PartnerModalIdentifierRegex;
    };

    void Bind(Engine::Fields& fields) {
        fields.Add("enterAnimations", EnterAnimations);
        fields.Add("exitAnimations", ExitAnimations);
    }
    Link<ITransitionAnimation> GetAnimation(bool enter, const std::string& partnerTransitionIdentifier) const {
        return FirstValidAnimation(enter ? EnterAnimations : ExitAnimations, partnerTransitionIdentifier);
    }

    std::vector<TransitionAnimation> EnterAnimations;
    std::vector<TransitionAnimation> ExitAnimations;
};

}  // namespace Orvane
