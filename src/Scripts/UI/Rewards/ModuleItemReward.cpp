/*
 * Turns one resource item into a picture and texts, and hands taps to whatever action was set.
 * InitData keeps a copy of the item, from which the texts are worked out and which a tap's action
 * can read back. Optional parts that are not bound are skipped, so one class serves both full and
 * bare icons.
 */
#include "Scripts/UI/Rewards/ModuleItemReward.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Resource/RarityService.h"

#include <fmt/format.h>

namespace UI {

void ModuleItemReward::Bind(Engine::Fields& fields) {
    fields.Add("icon", icon);
    fields.AddOptional("holderIcon", holderIcon);
    fields.AddOptional("valueTxt", valueTxt);
    fields.AddOptional("nameTxt", nameTxt);
    fields.AddOptional("clickBtn", clickBtn);
    fields.Add("isX", isX);
}

void ModuleItemReward::OnCreate() {
    if (clickBtn) {
        clickBtn->OnClick.Add(this, &ModuleItemReward::OnClick);
    }
}

// Without an action set, a tap does nothing.
void ModuleItemReward::OnClick() {
    // A copy, since the action may fill the icon anew and so replace itself.
    if (const ClickAction action = _onClickItem) {
        action(*this);
    }
}

void ModuleItemReward::InitData(const Resource::ResourceItem& item) {
    // Must come before the texts are set, since ValueText and NameText read this copy and not the
    // argument.
    _resourceItem = item;
    if (holderIcon) {
        holderIcon->Sprite =
            LoadIconService::LoadHolderRarity(RarityService::GetRarity(item.ResourceType, item.ResourceId));
    }
    icon->Sprite = LoadIconService::LoadIcon(item.ResourceType, item.ResourceId);
    if (valueTxt) {
        valueTxt->SetText(ValueText());
    }
    // Runs for every kind of item, so that an icon filled anew does not keep the name of the one
    // before.
    if (nameTxt) {
        nameTxt->SetText(NameText());
    }
}

std::string ModuleItemReward::ValueText() const {
    using LocalizeService::GetLocalizedString;
    using Resource::ResourceType;
    const std::string amount = _resourceItem.ResourceBigNumber.GetValueTextInNormal();
    switch (_resourceItem.ResourceType) {
    // This kind and the next two show a fixed text, and their amount is dropped.
    case ResourceType::auto_booster: return GetLocalizedString(LocalizeConstant::AUTO_BOOSTER);
    case ResourceType::x2_speed_permanent: return GetLocalizedString(LocalizeConstant::X2_SPEED_PERMANENT);
    case ResourceType::remove_ad: return GetLocalizedString(LocalizeConstant::REMOVE_ADS);
    // An amount text of 20 gives "+20%", whatever isX says.
    case ResourceType::buff_gold: return "+" + amount + "%";
    // An amount text of 5 gives "x5" with isX set, and "5" without.
    default: return isX ? "x" + amount : amount;
    }
}

std::string ModuleItemReward::NameText() const {
    using Resource::ResourceType;
    switch (_resourceItem.ResourceType) {
    case ResourceType::item:
        // The id completes the text key: 7 looks up "item_name_7".
        return LocalizeService::GetLocalizedString(fmt::format("item_name_{}", _resourceItem.ResourceId));
    case ResourceType::pet:
        return LocalizeService::GetLocalizedString(fmt::format("pet_name_{}", _resourceItem.ResourceId));
    default: return "";
    }
}

}  // namespace UI
