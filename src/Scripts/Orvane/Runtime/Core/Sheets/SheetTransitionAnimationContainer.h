#pragma once

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"

namespace Orvane {

struct SheetAnimationRule : PartnerAnimationRule {
    void Bind(Engine::Fields& fields) {
        fields.Add("partnerSheetIdentifierRegex", PartnerSheetIdentifierRegex);
        AnimationRule::Bind(fields);
    }
    bool IsValid(const std::string& partnerTransitionIdentifier) const {
        return IsValidFor(PartnerSheetIdentifierRegex, partnerTransitionIdentifier);
    }

    std::string PartnerSheetIdentifierRegex;
};

/// A sheet's own animations, chosen by the identifier of the sheet that it swaps places with.
using SheetTransitionAnimationContainer = EnterExitRules<SheetAnimationRule>;

}  // namespace Orvane
