/*
 * Draws one soldier slot of the current age and sells it. InitData works out the full character id
 * from the slot and the current age on each call, so the same card shows another soldier once it
 * is refreshed after an evolution. A click asks the CampaignService for the unlock and then
 * redraws from the service's state, so the card keeps no bought flag of its own.
 */
#include "Scripts/UI/Upgrades/CharacterUnlockUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Base/LogicCode.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/Buttons/ButtonCost.h"

#include <fmt/format.h>

namespace UI {

void CharacterUnlockUI::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("characterSmallId", characterSmallId);
    fields.Add("unlockedObj", unlockedObj);
    fields.Add("characterNameImg", characterNameImg);
    fields.Add("characterNameTxt", characterNameTxt);
    fields.Add("characterIcon", characterIcon);
    fields.Add("unlockBtn", unlockBtn);
}

void CharacterUnlockUI::OnCreate() {
    unlockBtn->Button()->OnClick.Add(this, &CharacterUnlockUI::OnClickUnlock);
}

void CharacterUnlockUI::InitData() {
    const auto& campaign = PlayerService::CampaignService();
    const int characterId = CharacterId();
    LoadCharacterIcon(characterId);
    characterNameTxt->SetText(LocalizeService::GetLocalizedString(fmt::format("character_{}_name", characterId)));

    const bool unlocked = campaign.IsCharacterUnlocked(characterId);
    unlockedObj->SetActive(unlocked);
    unlockBtn->Node().SetActive(!unlocked);
    // The price is asked for only while the soldier is locked; an owned one has its button hidden.
    if (!unlocked) {
        unlockBtn->InitData(Money::MoneyType::gold, campaign.GetCharacterUnlockCost(characterId));
    }
}

void CharacterUnlockUI::LoadCharacterIcon(int characterId) {
    characterIcon->Sprite = LoadIconService::LoadCharacterIcon(characterId);
    characterIcon->SetNativeSize();
    // The badge is loaded by slot and the icon by full id, so an evolution changes the icon but
    // not the badge.
    characterNameImg->Sprite = LoadIconService::LoadCharacterNameIcon(characterSmallId);
    characterNameImg->SetNativeSize();
}

void CharacterUnlockUI::OnClickUnlock() {
    auto& campaign = PlayerService::CampaignService();
    if (const int code = campaign.OnUnlockNewCharacter(CharacterId()).LogicCode; code != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(code);
        return;
    }
    // Refused purchases have already returned, so this runs only after the third slot was really
    // bought, and only while UnlockFirstUnitSSS() is still false.
    if (characterSmallId == CampaignConstant::CHARACTER_SMALL_ID_THIRD && !campaign.UnlockFirstUnitSSS()) {
        campaign.OnUnlockFirstUnitSSS();
        PlayerService::InAppReviewService().ResetCanShowModal();
    }
    InitData();
}

Engine::SceneObject& CharacterUnlockUI::ButtonPosition() const {
    return unlockBtn->Node();
}

int CharacterUnlockUI::CharacterId() const {
    return CampaignHelper::GetCharacterId(PlayerService::CampaignService().GetCurrentAgeFullId(), characterSmallId);
}

}  // namespace UI
