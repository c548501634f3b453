/*
 * Grows food one piece at a time and shares it with the spawn cards. StartFood sets the opening
 * amount and begins a loop: CountFood fills the image over the time that one piece takes, and
 * OnFoodGrown adds the piece and calls CountFood again, until StopFood sets the flag that ends it.
 * Payments come back from the cards through FoodPayer. Every change of _foodHave passes through
 * SetFood, which refreshes the text and the cards.
 */
#include "Scripts/Campaign/UI/BattleScreen.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Effect/EffectMessages.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Campaign {
namespace {

using MessagePubSub::MessageId;

/// Food a second. Effects could bring production to zero or below, which has no time for one piece.
constexpr float MIN_FOOD_PRODUCTION = 0.01f;

int RoundHalfToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

void BattleScreen::Bind(Engine::Fields& fields) {
    Screen::Bind(fields);
    fields.Add("pauseBtn", pauseBtn);
    fields.Add("botRect", botRect);
    fields.Add("foodFillImg", foodFillImg);
    fields.Add("foodValueTxt", foodValueTxt);
    fields.Add("spawnCards", spawnCards);
}

BattleScreen::FoodFigures BattleScreen::GetFoodForTracking() const {
    return {.foodSpent = _foodSpent, .foodRemaining = RoundHalfToEven(_foodHave)};
}

// Replaces the food instead of adding to it, and does not touch _foodSpent.
void BattleScreen::OnCheatFood(int food) {
    SetFood(static_cast<float>(food));
}

void BattleScreen::OnCreate() {
    Screen::OnCreate();
    pauseBtn->OnClick.Add(this, &BattleScreen::OnClickPause);
    MessageExtension::Sub(this, MessageId::banner_status_change, &BattleScreen::PlaceBottomPanel);
    MessageExtension::Sub(this, MessageId::effect_food_production_active, &BattleScreen::OnFoodProductionEffectActive);
    MessageExtension::Sub(this, MessageId::effect_passive_changed, &BattleScreen::LoadFoodProductionPassiveBuff);
    MessageExtension::Sub(this, MessageId::cheat_food, &BattleScreen::OnCheatFood);
}

void BattleScreen::OnEnable() {
    Screen::OnEnable();
    // Places the panel at once, as banner_status_change is sent for later changes.
    PlaceBottomPanel();
    SingleBehaviour::Of<Sound::SoundService>().PlayBackgroundMusic(Sound::SoundType::sound_music_battle);
}

// The order matters. The old growth is killed first, so that it cannot deliver a piece into the
// new battle; the fill is emptied before SetFood, because the cards are shown food plus fill; and
// the passive effects are loaded before CountFood works out the first duration.
void BattleScreen::StartFood(int ageId) {
    _growth.Kill();
    _foodSpent = 0;
    _isBattleFinish = false;
    foodFillImg->FillAmount = 0;
    SetFood(static_cast<float>(LoadResourceService::LoadCsv<CampaignConfigData>()->GetAgeFoodStart(ageId)));
    LoadFoodProductionPassiveBuff();
    CountFood();
}

void BattleScreen::AddFood(int food) {
    SetFood(_foodHave + static_cast<float>(food));
}

// The comparison is made in double, which holds 2147483647 exactly, so the cast cannot overflow at
// the upper end.
int BattleScreen::WholeFood() const {
    // The developer mode can hand out as much as an int holds, which a float rounds upwards.
    return static_cast<int>(std::min(double{std::floor(_foodHave)}, double{std::numeric_limits<int>::max()}));
}

// The function holds a bare pointer to this screen, so a card must not call it after the screen is
// gone.
AllySpawnCardUI::PayFood BattleScreen::FoodPayer() {
    return [this](int foodNeed) { OnCallSpawn(foodNeed); };
}

float BattleScreen::BaseFoodProduction() const {
    return PlayerService::CampaignService().GetCurrentFoodProductionValue();
}

void BattleScreen::PlaceBottomPanel() {
    botRect->Position.y = PlayerService::AdsService().AdsController().GetBannerHeight();
}

void BattleScreen::OnClickPause() {
    UIService::OpenModal(UI::ModalType::modal_pause, {.CloseWhenClickOnBackDrop = false});
}

// Fetches the whole list anew, so nothing has to be subtracted when a passive effect changes. A
// piece already growing keeps its duration.
void BattleScreen::LoadFoodProductionPassiveBuff() {
    _foodProductionPassiveBuff =
        PlayerService::EffectService().GetEffectData(Effect::EffectType::food_production_change);
}

// Timed effects are kept as one sum for each kind of calculation. The message that ends an effect
// must carry the same value as the one that began it, or a remainder stays in the sum.
void BattleScreen::OnFoodProductionEffectActive(const Effect::EffectFoodProductionChangeMessage& message) {
    const Effect::EffectData& effect = message.effectData;
    if (message.isActive) {
        _foodProductionBuff[effect.effectCalculation] += effect.effectValue;
    } else {
        EffectHelper::RemoveFromSums(_foodProductionBuff, effect.effectCalculation, effect.effectValue);
    }
}

// The passive effects apply to the base rate, and the active ones to that result. A final rate of
// 0.5 food a second gives 2 seconds a piece; a rate of 0 is raised to 0.01 and gives 100 seconds.
float BattleScreen::TimeNeedToRegenOneFood() const {
    const float passive = EffectHelper::CalculateEffectValue(BaseFoodProduction(), _foodProductionPassiveBuff);
    return 1 / std::max(EffectHelper::CalculateEffectValue(passive, _foodProductionBuff), MIN_FOOD_PRODUCTION);
}

void BattleScreen::CountFood() {
    // Tested between pieces, which is where the loop ends after StopFood.
    if (_isBattleFinish) {
        return;
    }
    // Called before the tween starts, when the food is a whole piece further and the fill is
    // empty.
    OnFoodCycle();
    _growth = Engine::Tweens::Fill(*foodFillImg, 1, TimeNeedToRegenOneFood())
                  .SetEase(Engine::Ease::linear)
                  .OnUpdate(this, &BattleScreen::OnCountFoodUpdate)
                  .OnComplete(this, &BattleScreen::OnFoodGrown);
}

void BattleScreen::OnFoodGrown() {
    // Must come before AddFood. With 4 food and a full image, the cards would otherwise be shown 5
    // + 1 = 6.
    foodFillImg->FillAmount = 0;
    AddFood(1);
    MessageExtension::Pub(MessageId::food_collected, 1);
    CountFood();
}

void BattleScreen::OnCountFoodUpdate() {
    for (const auto& card : spawnCards) {
        // The fill stands for the fraction of the next piece: 3 food and a fill of 0.5 reach the
        // cards as 3.5.
        card->FoodUpdate(_foodHave + foodFillImg->FillAmount);
    }
}

void BattleScreen::OnCallSpawn(int foodNeed) {
    // Counts card payments alone, so bonus or cheated food does not distort the tracked figure.
    _foodSpent += foodNeed;
    AddFood(-foodNeed);
}

void BattleScreen::SetFood(float food) {
    _foodHave = food;
    foodValueTxt->SetText(std::to_string(WholeFood()));
    OnCountFoodUpdate();
}

}  // namespace Campaign
