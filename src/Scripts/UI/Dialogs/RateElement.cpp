/*
 * Fills one row of the rate table. The rarity alone decides the icon, the label and the colour
 * shared by both texts, while the value only sets the figure.
 */
#include "Scripts/UI/Dialogs/RateElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Resource/RarityService.h"

#include <fmt/format.h>

namespace UI {

void RateElement::Bind(Engine::Fields& fields) {
    fields.Add("iconRarity", iconRarity);
    fields.Add("rarityTxt", rarityTxt);
    fields.Add("valueTxt", valueTxt);
}

void RateElement::InitData(Resource::RarityType rarityType, float value) {
    iconRarity->Sprite = LoadIconService::LoadHolderRarity(rarityType);
    rarityTxt->SetText(LocalizeService::GetLocalizedString(Engine::EnumName(rarityType)));
    // At most seven significant digits and no trailing zeros: 12.5f gives "12.5%" and 30.0f gives
    // "30%".
    valueTxt->SetText(fmt::format("{:.7g}%", value));
    rarityTxt->Color = valueTxt->Color = RarityService::GetRarityColor(rarityType);
}

}  // namespace UI
