/*
 * Turns a rule's fields into an animation and decides whether the rule holds for a given partner.
 */
#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"

#include <regex>
#include <stdexcept>

namespace Orvane {

// The text is kept beside the expression so that a changed pattern is noticed and compiled anew.
struct PartnerAnimationRule::CompiledPattern {
    std::string Text;
    std::regex Regex;
};

void AnimationRule::Bind(Engine::Fields& fields) {
    fields.Add("assetType", AssetType);
    fields.AddOptional("animationBehaviour", AnimationBehaviour);
    fields.AddOptional("animationObject", AnimationObject);
}

Link<ITransitionAnimation> AnimationRule::GetAnimation() const {
    switch (AssetType) {
    case AnimationAssetType::Behaviour:
        return AnimationBehaviour ? Link<ITransitionAnimation>{*AnimationBehaviour} : nullptr;
    case AnimationAssetType::Object: return AnimationObject ? AnimationObject->Clone() : nullptr;
    }
    throw std::out_of_range("There is no such animation asset type.");
}

bool PartnerAnimationRule::IsValidFor(const std::string& pattern, const std::string& partnerIdentifier) const {
    if (!GetAnimation()) {
        return false;
    }
    // No search is run when either side is empty: an empty pattern gives true, while the pattern
    // "Shop" without a partner gives false.
    if (pattern.empty() || partnerIdentifier.empty()) {
        return pattern.empty();
    }
    if (!_compiled || _compiled->Text != pattern) {
        // A malformed pattern throws std::regex_error here, at its first use and not when it is
        // bound.
        _compiled = std::make_shared<CompiledPattern>(CompiledPattern{pattern, std::regex{pattern}});
    }
    // A search, not a full match: "Shop" also fits "ItemShopScreen", and only "^Shop$" is limited
    // to the whole name.
    return std::regex_search(partnerIdentifier, _compiled->Regex);
}

void EnterExitAnimations::Bind(Engine::Fields& fields) {
    fields.Add("enterAnimation", EnterAnimation);
    fields.Add("exitAnimation", ExitAnimation);
}

}  // namespace Orvane
