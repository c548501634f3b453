/*
 * Shows one unit's food cost and lets the player pay it. InitData fixes the cost and the pay
 * callback, after which the owner feeds the current food in through FoodUpdate, which sets the
 * fill, the button and the tutorial hand. A tap pays first and then publishes the unit's slot.
 */
#include "Scripts/Campaign/UI/AllySpawnCardUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/TutorialHand.h"

#include <string>

namespace Campaign {

using MessagePubSub::MessageId;

void AllySpawnCardUI::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("characterId", characterId);
    fields.Add("foodRequireTxt", foodRequireTxt);
    fields.Add("claimBtn", claimBtn);
    fields.Add("fillObj", fillObj);
    fields.Add("fillImg", fillImg);
    fields.Add("notEnoughFood", notEnoughFood);
    fields.Add("characterIcon", characterIcon);
    fields.Add("characterIconName", characterIconName);
    fields.Add("handTut", handTut);
}

void AllySpawnCardUI::InitData(int ageId, PayFood onCallSpawn, bool ignoreOwned) {
    _onCallSpawn = std::move(onCallSpawn);
    const int fullId = CampaignHelper::GetCharacterId(ageId, characterId);
    // The unlock list is asked for the id that combines age and slot, not for the slot alone.
    const bool isShown = ignoreOwned || PlayerService::CampaignService().IsCharacterUnlocked(fullId);
    Node().SetActive(isShown);
    // A hidden card keeps its previous cost and icons, since nothing below runs for it.
    if (isShown) {
        LoadCharacterIcon(fullId);
        _foodNeed = LoadResourceService::LoadCsv<Character::CharacterDataConfig>()->GetCharacterFoodSpawn(fullId);
        foodRequireTxt->SetText(std::to_string(_foodNeed));
    }
}

void AllySpawnCardUI::InitData(int timeline, int age, PayFood onCallSpawn) {
    InitData(CampaignHelper::GetAgeId(timeline, age), std::move(onCallSpawn));
    handTut->Hide();
}

// Runs on each step of the food animation, so it must stay cheap and may be repeated with the same
// value.
void AllySpawnCardUI::FoodUpdate(float foodHave) {
    _foodHave = foodHave;
    const auto foodNeed = static_cast<float>(_foodNeed);
    const bool isEnough = foodHave >= foodNeed;
    // With a cost of 5 and 3.5 food the fill is 0.7. A cost of 0 counts as enough for any food
    // from 0 up, so it is not divided by.
    fillImg->FillAmount = isEnough ? 1 : foodHave / foodNeed;
    claimBtn->Interactable = isEnough;
    notEnoughFood->SetActive(!isEnough);
    fillObj->SetActive(!isEnough);
    const bool showHand = isEnough && _canShowHandTut && !PlayerService::TutorialService().SpawnCharacterTut();
    // Points the hand once, when it is not yet showing, instead of anew on each update.
    if (showHand && !handTut->Node().IsActiveSelf()) {
        handTut->PointAt(claimBtn->Node(), UI::TutorialHandDirection::left_up);
    } else if (!showHand) {
        handTut->Hide();
    }
}

void AllySpawnCardUI::OnClickClaim() {
    // Tests the amount from the last FoodUpdate, the same one that set Interactable.
    if (_foodHave < static_cast<float>(_foodNeed)) {
        return;
    }
    _onCallSpawn(_foodNeed);
    MessageExtension::Pub(MessageId::ally_call_spawn_character, characterId);
    // Has to follow the payment: BattleScreen answers that with a FoodUpdate, which may show the
    // hand again if enough food is left.
    handTut->Hide();
    PlayerService::TutorialService().ShowSpawnCharacterTut();
}

void AllySpawnCardUI::LoadCharacterIcon(int fullCharacterId) {
    characterIcon->Sprite = LoadIconService::LoadCharacterIcon(fullCharacterId);
    characterIcon->SetNativeSize();
    // The name picture is looked up by slot, the portrait above by full id.
    characterIconName->Sprite = LoadIconService::LoadCharacterNameIcon(characterId);
    characterIconName->SetNativeSize();
}

void AllySpawnCardUI::OnCreate() {
    claimBtn->OnClick.Add(this, &AllySpawnCardUI::OnClickClaim);
    // This merely permits the hand; the next FoodUpdate with enough food shows it.
    MessageExtension::Sub(this, MessageId::show_spawn_char_tut, [this] { _canShowHandTut = true; });
}

}  // namespace Campaign
