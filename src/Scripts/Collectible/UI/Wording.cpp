/*
 * Turns effects, rarities and counts into the text, colour and bar fill that views show, keeping
 * no state between calls.
 */
#include "Scripts/Collectible/UI/Wording.h"

#include "Engine/Core/Names.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Resource/RarityService.h"

#include <fmt/format.h>

namespace Collectible {

std::string ListEffects(const std::vector<Effect::EffectData>& effects) {
    std::string lines;
    for (const Effect::EffectData& effect : effects) {
        lines += "- " + effect.GetDescription() + "\n";
    }
    return lines;
}

void ShowRarity(Engine::Text& text, Resource::RarityType rarity) {
    const bool hasRarity = rarity != Resource::RarityType::none;
    // The enumerator's name is the localization key, so renaming one changes which text is looked
    // up.
    text.SetText(hasRarity ? LocalizeService::GetLocalizedString(Engine::EnumName(rarity)) : "");
    text.Color = RarityService::GetRarityColor(rarity);
}

void ShowProgress(Engine::Image& fill, Engine::Text& text, int number, int need) {
    // 3 of 5 fills 0.6; 7 of 5 fills 1 while the text still reads "7/5". Without the casts,
    // integer division would give 0 for 3 of 5.
    fill.FillAmount = number >= need ? 1 : static_cast<float>(number) / static_cast<float>(need);
    text.SetText(fmt::format("{0}/{1}", number, need));
}

}  // namespace Collectible
