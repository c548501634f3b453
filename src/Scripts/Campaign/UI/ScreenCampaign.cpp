/*
 * Runs the campaign's battle screen on top of the shared food loop. Initialize sets up the cards
 * and hints, starts the food and then decides which ad and pet buttons this battle offers, largely
 * by how many battles have been entered. During the battle, messages update the gold, stop the
 * food and offer the food bonus again at certain waves. The tutorial dialog is closed from the
 * food loop, which then lets the cards show their hand.
 */
#include "Scripts/Campaign/UI/ScreenCampaign.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Gameplay/GameplayHelper.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Pet/Battle/PetRandomSpawnAds.h"
#include "Scripts/Pet/Battle/PetSpawnButton.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/TutorialHand.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "Scripts/Utils/Extension.h"

#include <string>

namespace Campaign {
namespace {

using namespace CampaignConstant;
using MessagePubSub::MessageId;
using UI::TutorialHandDirection;

constexpr int HAND_DELAY_FRAMES = 5;

int BattlesEntered() {
    return PlayerService::CampaignService().GetTimesEnterCampaign();
}

// Cut down to whole food: a rate of 1.5 with a multiplier of 5 gives 7.5, so 7.
int FoodStartBonus() {
    return static_cast<int>(PlayerService::CampaignService().GetCurrentFoodProductionValue() *
                            static_cast<float>(PlayerService::AdsService().GetFoodStartBonusMultiplier()));
}

}  // namespace

void ScreenCampaign::Bind(Engine::Fields& fields) {
    BattleScreen::Bind(fields);
    fields.Add("goldEarnTxt", goldEarnTxt);
    fields.Add("foodStartBonusAdBtn", foodStartBonusAdBtn);
    fields.Add("petSpawnBtn", petSpawnBtn);
    fields.Add("petSpawnAdBtn", petSpawnAdBtn);
    fields.Add("boosterBtn", boosterBtn);
    fields.Add("x2SpeedAds", x2SpeedAds);
    fields.Add("x2SpeedFreeBtn", x2SpeedFreeBtn);
    fields.Add("dialogTut", dialogTut);
    fields.Add("tutorialHand", tutorialHand);
    fields.Add("tutorialHandX2Speed", tutorialHandX2Speed);
}

Engine::Task<> ScreenCampaign::Initialize(Orvane::Args) {
    const CampaignService& campaign = PlayerService::CampaignService();
    goldEarnTxt->SetText("0");
    for (const auto& card : spawnCards) {
        // Each card gets its own payer, and all of them draw on this screen's food. This has to
        // precede StartFood, which updates the cards at once and needs their costs.
        card->InitData(campaign.CurrentTimeline(), campaign.CurrentAge(), FoodPayer());
    }
    const Tutorial::TutorialService& hints = PlayerService::TutorialService();
    // Shown until both hints are done. It must be set before StartFood, whose first cycle calls
    // OnFoodCycle and reads whether the dialog is active.
    dialogTut->SetActive(!hints.DialogTut() || !hints.SpawnCharacterTut());
    StartFood(campaign.GetCurrentAgeFullId());

    LoadAdsFoodStartBonus();
    LoadAdsPetSpawn();
    CheckActiveButtons();
    // Strictly above the limit, unlike the next line: a limit of 3 would show the booster from 4
    // battles, while the speed button appears at its limit.
    boosterBtn->Node().SetActive(BattlesEntered() > TIME_ENTER_CAMPAIGN_TO_SHOW_BOOSTER);
    x2SpeedAds->SetActive(BattlesEntered() >= TIME_ENTER_CAMPAIGN_T0_SHOW_X2_SPEED);
    // Starts hidden whatever the battle count.
    x2SpeedFreeBtn->Node().SetActive(false);
    return {};
}

void ScreenCampaign::ShowTutorialHandAtFoodStartBonus() {
    tutorialHand->PointAt(foodStartBonusAdBtn->Node(), TutorialHandDirection::right_down);
}

void ScreenCampaign::ShowTutorialHandAtPetSpawnAds() {
    tutorialHand->PointAt(petSpawnAdBtn->AdBtn()->Node(), TutorialHandDirection::left_down);
}

void ScreenCampaign::HideTutorialHand() {
    tutorialHand->Hide();
}

void ScreenCampaign::ShowTutorialHandX2Speed() {
    // Points a few frames later, so the button's place is read then and not at the time of the
    // call.
    Extension::StartDelayMethodByFrame(*this, HAND_DELAY_FRAMES, [this] {
        tutorialHandX2Speed->PointAt(x2SpeedFreeBtn->Node(), TutorialHandDirection::right_up);
    }).Forget();
}

void ScreenCampaign::HideTutorialHandX2Speed() {
    tutorialHandX2Speed->Hide();
}

void ScreenCampaign::OnCreate() {
    // The base class subscribes the pause button and the food messages, so it has to be called.
    BattleScreen::OnCreate();
    MessageExtension::Sub(this, MessageId::campaign_gold_drop_change, &ScreenCampaign::OnGoldDropChange);
    MessageExtension::Sub(this, MessageId::campaign_finish_game, [this] { StopFood(); });
    MessageExtension::Sub(this, MessageId::campaign_wave_change, &ScreenCampaign::OnCampaignWaveChange);
}

// Closes the opening dialog once the food stands at exactly DEFAULT_FOOD_EARN as a new piece
// starts to grow. Publishing show_spawn_char_tut sets the flag in the cards, and their next update
// with enough food shows the hand. The test on the dialog makes this happen once a battle.
void ScreenCampaign::OnFoodCycle() {
    if (dialogTut->IsActiveSelf() && WholeFood() == DEFAULT_FOOD_EARN) {
        dialogTut->SetActive(false);
        MessageExtension::Pub(MessageId::show_spawn_char_tut);
        PlayerService::TutorialService().ShowDialogTut();
    }
}

void ScreenCampaign::OnGoldDropChange(const Resource::BigNumber& total) {
    goldEarnTxt->SetText(total.GetValueTextInNormal());
    Engine::SceneObject& label = goldEarnTxt->Node();
    // Gold can drop faster than the 0.35 seconds of a pulse, so the running one is stopped before
    // a new one takes over the label's scale.
    _goldPulse.Kill();
    _goldPulse =
        Engine::Tween::Sequence(label, {Engine::Tweens::Scale(label, 2, 0.25f), Engine::Tweens::Scale(label, 1, 0.1f)});
}

void ScreenCampaign::OnCampaignWaveChange(int wave) {
    // Brings back a bonus button that was taken earlier in the battle, for the early ages alone.
    if ((wave == CAMPAIGN_WAVE_RESHOW_FOOD_BONUS_ADS_FIRST || wave == CAMPAIGN_WAVE_RESHOW_FOOD_BONUS_ADS_SECOND) &&
        PlayerService::CampaignService().CurrentAge() <= AGE_CAN_RESHOW_FOOD_BONUS_ADS) {
        LoadAdsFoodStartBonus();
    }
}

// Decides on the offer anew at each call, from Initialize and from the two waves, so it also hides
// a button that is not due.
void ScreenCampaign::LoadAdsFoodStartBonus() {
    const bool isOffered = BattlesEntered() > TIME_ENTER_CAMPAIGN_TO_SHOW_FOOD_BONUS_ADS;
    foodStartBonusAdBtn->Node().SetActive(isOffered);
    if (!isOffered) {
        return;
    }
    foodStartBonusAdBtn->InitData("+" + std::to_string(FoodStartBonus()));
    foodStartBonusAdBtn->SetOnClickWatchAd([this](bool isSuccess) { OnClickWatchAdReceiveFoodBonus(isSuccess); },
                                           Ads::AdPlacementType::food_start_bonus);
    // While the first offer is still open, the button is told to skip the ad and the hand points
    // at it. OnFirstTimeShowFoodAds is called when the bonus is received, not when it is shown.
    if (!PlayerService::TutorialService().FirstTimeShowFoodAds()) {
        foodStartBonusAdBtn->SetForceNoAdsThisTime();
        ShowTutorialHandAtFoodStartBonus();
    }
}

void ScreenCampaign::OnClickWatchAdReceiveFoodBonus(bool isSuccess) {
    // A failed ad leaves the button and the hand in place for another try.
    if (isSuccess) {
        foodStartBonusAdBtn->Node().SetActive(false);
        // Goes through AddFood, so the bonus raises the food left but not the food spent.
        AddFood(FoodStartBonus());
        PlayerService::TutorialService().OnFirstTimeShowFoodAds();
        HideTutorialHand();
    }
}

void ScreenCampaign::LoadAdsPetSpawn() {
    const Pet::PetService& pets = PlayerService::PetService();
    // Meant for players without a pet: enough battles entered, none equipped and the feature still
    // locked. CheckActiveButtons shows its button when a pet is equipped, so the two are not
    // offered together.
    const bool isOffered =
        BattlesEntered() >= TIME_ENTER_CAMPAIGN_TO_SHOW_SPAWN_PET_ADS && !pets.IsHavePetEquipped() &&
        !Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(UnlockFeature::FeatureType::pet);
    petSpawnAdBtn->Node().SetActive(isOffered);
    if (!isOffered) {
        return;
    }
    // Drawn once and kept, so that the button and the warm-up get the same pet.
    const int petId = pets.GetRandomPetSpawnByAds();
    petSpawnAdBtn->InitData(petId);
    GameplayHelper::WarmPet(petId);
    if (!PlayerService::TutorialService().FirstTimeShowPetAds()) {
        petSpawnAdBtn->AdBtn()->SetForceNoAdsThisTime();
        ShowTutorialHandAtPetSpawnAds();
    }
}

void ScreenCampaign::CheckActiveButtons() {
    const Pet::PetService& pets = PlayerService::PetService();
    petSpawnBtn->Node().SetActive(pets.IsHavePetEquipped());
    // Passes on the id even with no pet equipped, when the button is already hidden; the warm-up
    // below is skipped in that case.
    petSpawnBtn->InitData(pets.GetPetEquippingId());
    if (pets.IsHavePetEquipped()) {
        GameplayHelper::WarmPet(pets.GetPetEquippingId());
    }
}

}  // namespace Campaign
