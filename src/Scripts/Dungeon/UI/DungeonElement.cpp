/*
 * Shows one dungeon's key balance and picks which of three buttons the player gets. LoadData
 * derives everything from MoneyService and DungeonService and keeps no copy, so it can run at any
 * time; it does so when the entry is enabled, when this dungeon's key balance changes and after a
 * rewarded ad. The clicks lead to the level selection, to a key for an ad, or to the key offer.
 */
#include "Scripts/Dungeon/UI/DungeonElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"

#include <string>

namespace Dungeon {

void DungeonElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("dungeonType", dungeonType);
    fields.Add("iconKey", iconKey);
    fields.Add("keyRemain", keyRemain);
    fields.Add("enterBtn", enterBtn);
    fields.Add("enterAdBtn", enterAdBtn);
    fields.Add("moreKeyBtn", moreKeyBtn);
}

const Engine::SceneObject& DungeonElement::EnterBtnTransform() const {
    return enterBtn->Node();
}

void DungeonElement::OnCreate() {
    // dungeonType comes from the scene through Bind and does not change afterwards, so the icon is
    // set once here and not in LoadData.
    iconKey->Sprite = LoadIconService::LoadMoneyIcon(DungeonService::GetDungeonKey(dungeonType));
    enterBtn->OnClick.Add(this, &DungeonElement::OnClickEnter);
    enterAdBtn->SetOnClickWatchAd([this](bool watched) { OnClickWatchAdBtn(watched); },
                                  Ads::AdPlacementType::dungeon_key);
    moreKeyBtn->OnClick.Add(this, &DungeonElement::OnClickMoreKey);
    MessageExtension::Sub(this, MessagePubSub::MessageId::money_change, &DungeonElement::OnMoneyChange);
}

void DungeonElement::LoadData() {
    const int keys =
        PlayerService::MoneyService().GetMoney(DungeonService::GetDungeonKey(dungeonType)).GetValueInInteger();
    const bool hasAdsLeft =
        PlayerService::DungeonService().GetWatchedAdNumber(dungeonType) < DungeonConstant::DUNGEON_WATCH_AD_LIMIT;
    keyRemain->SetText(std::to_string(keys));
    // The three conditions exclude each other and cover every case, so exactly one button is
    // active. With 2 keys it is enterBtn; with 0 keys it is enterAdBtn while the watched ads are
    // below the limit, and moreKeyBtn once they reach it.
    enterBtn->Node().SetActive(keys > 0);
    enterAdBtn->Node().SetActive(keys <= 0 && hasAdsLeft);
    moreKeyBtn->Node().SetActive(keys <= 0 && !hasAdsLeft);
}

void DungeonElement::OnMoneyChange(Money::MoneyType moneyType) {
    if (moneyType == DungeonService::GetDungeonKey(dungeonType)) {
        LoadData();
    }
}

void DungeonElement::OnClickEnter() {
    UIService::OpenModal(UI::ModalType::modal_dungeon_select_level, {.Args = Orvane::Args{dungeonType}});
}

void DungeonElement::OnClickWatchAdBtn(bool watched) {
    if (!watched) {
        return;
    }
    // A LogicCode other than 0 is a refusal and is shown to the player, with the buttons left as
    // they are.
    if (const int code = PlayerService::DungeonService().OnWatchedAdEnterDungeon(dungeonType).LogicCode) {
        UIService::ShowLogicCode(code);
    } else {
        // The number of watched ads also decides between the buttons, so they are worked out again
        // here and not only on a money change.
        LoadData();
    }
}

void DungeonElement::OnClickMoreKey() {
    UIService::OpenModal(UI::ModalType::modal_suggest_key);
}

}  // namespace Dungeon
