#pragma once

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"

namespace Orvane {

struct ModalAnimationRule : PartnerAnimationRule {
    void Bind(Engine::Fields& fields) {
        fields.Add("partnerModalIdentifierRegex", PartnerModalIdentifierRegex);
        AnimationRule::Bind(fields);
    }
    bool IsValid(const std::string& partnerTransitionIdentifier) const {
        return IsValidFor(PartnerModalIdentifierRegex, partnerTransitionIdentifier);
    }

    std::string PartnerModalIdentifierRegex;
};

/// A modal's own animations, chosen by the identifier of the modal that it covers or uncovers.
using ModalTransitionAnimationContainer = EnterExitRules<ModalAnimationRule>;

}  // namespace Orvane
