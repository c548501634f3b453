/*
 * Shows what gold can buy and carries out the purchases of evolution, food and tower health, while
 * the soldier cards handle their own clicks. LoadData redraws every section from the
 * CampaignService. Each click handler takes the same path: ask the service, report a refusal and
 * stop, or else redraw what the purchase changed and hide the tutorial hand. The screen stores no
 * progress, so a section shows old values until its Load method runs again. The tutorial methods
 * return tasks that wait some frames before they point the hand at a button.
 */
#include "Scripts/UI/Upgrades/ScreenUpgrades.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Base/LogicCode.h"
#include "Scripts/Base/ResultCode.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/Buttons/ButtonCost.h"
#include "Scripts/UI/Evolve/AgeInfoElement.h"
#include "Scripts/UI/TutorialHand.h"
#include "Scripts/UI/Upgrades/CharacterUnlockUI.h"

#include <fmt/format.h>

namespace UI {
namespace {

using Money::MoneyType;

constexpr int HAND_DELAY_FRAMES = 10;
constexpr float PULSE_SCALE = 1.5f;
constexpr float PULSE_SECONDS = 0.1f;

/// Tells the player why, when a purchase was refused.
bool ReportIfRefused(Base::ResultCode result) {
    const bool refused = result.LogicCode != Base::LogicCode::SUCCESS;
    if (refused) {
        UIService::ShowLogicCode(result.LogicCode);
    }
    return refused;
}

// Grows the object to 1.5 times its size in 0.1 seconds, then brings it back in another 0.1. The
// way back ends at a fixed scale of 1, so this suits only objects that rest at that scale. The
// callback holds a reference, not a copy, to the object.
void Pulse(Engine::SceneObject& value) {
    Engine::Tweens::Scale(value, PULSE_SCALE, PULSE_SECONDS).OnComplete(&value, [&value] {
        Engine::Tweens::Scale(value, 1.0f, PULSE_SECONDS);
    });
}

}  // namespace

void ScreenUpgrades::Bind(Engine::Fields& fields) {
    Screen::Bind(fields);
    fields.Add("currentAge", currentAge);
    fields.Add("nextAge", nextAge);
    fields.Add("evolveBtn", evolveBtn);
    fields.Add("lastAgeObj", lastAgeObj);
    fields.Add("characterUnlocks", characterUnlocks);
    fields.Add("foodEnhanceBtn", foodEnhanceBtn);
    fields.Add("towerEnhanceBtn", towerEnhanceBtn);
    fields.Add("foodValueTxt", foodValueTxt);
    fields.Add("towerHealthValueTxt", towerHealthValueTxt);
    fields.Add("tutorialHand", tutorialHand);
}

void ScreenUpgrades::OnCreate() {
    Screen::OnCreate();
    foodEnhanceBtn->Button()->OnClick.Add(this, &ScreenUpgrades::OnClickFoodEnhance);
    towerEnhanceBtn->Button()->OnClick.Add(this, &ScreenUpgrades::OnClickTowerHealthEnhance);
    evolveBtn->Button()->OnClick.Add(this, &ScreenUpgrades::OnClickEvolve);
    // Holding is allowed for the two upgrades that are bought level by level, and is not switched
    // on for the evolve button.
    foodEnhanceBtn->Button()->CanHold = true;
    towerEnhanceBtn->Button()->CanHold = true;
}

void ScreenUpgrades::OnDisable() {
    Screen::OnDisable();
    // The hand points at buttons of this screen, so it must not outlast it.
    HideTutorialHand();
}

// This is not a coroutine: LoadData has already run in full when the empty task is returned.
Engine::Task<> ScreenUpgrades::Initialize(Orvane::Args) {
    LoadData();
    return {};
}

void ScreenUpgrades::LoadData() {
    LoadEvolve();
    LoadCharacters();
    LoadFoodData();
    LoadTowerHealthData();
}

void ScreenUpgrades::LoadEvolve() {
    const auto& campaign = PlayerService::CampaignService();
    currentAge->InitData(campaign.GetCurrentAgeFullId());

    // In the last age the button and the preview give way to lastAgeObj, and neither an id nor a
    // cost is asked for an age beyond MAX_AGE.
    const bool canEvolve = campaign.CurrentAge() < CampaignConstant::MAX_AGE;
    evolveBtn->Node().SetActive(canEvolve);
    nextAge->Node().SetActive(canEvolve);
    lastAgeObj->SetActive(!canEvolve);
    if (canEvolve) {
        // The next age stays in the same timeline: from age 2 the id is built for age 3 of the
        // current timeline.
        const int nextAgeId = CampaignHelper::GetAgeId(campaign.CurrentTimeline(), campaign.CurrentAge() + 1);
        nextAge->InitData(nextAgeId);
        evolveBtn->InitData(MoneyType::gold, campaign.GetAgeUnlockCost(nextAgeId));
    }
}

void ScreenUpgrades::LoadCharacters() {
    for (const auto& slot : characterUnlocks) {
        slot->InitData();
    }
}

// The rate is printed with :g, which also drops trailing zeros: a sum such as 0.1 + 0.2 reads
// 0.3/s. Value and price are loaded together because a purchase moves both.
void ScreenUpgrades::LoadFoodData() {
    const auto& campaign = PlayerService::CampaignService();
    // Six digits hide the rounding noise of the sum that gives the rate.
    foodValueTxt->SetText(fmt::format("{:g}/s", campaign.GetCurrentFoodProductionValue()));
    foodEnhanceBtn->InitData(MoneyType::gold, campaign.GetCurrentFoodCost());
}

void ScreenUpgrades::LoadTowerHealthData() {
    const auto& campaign = PlayerService::CampaignService();
    towerHealthValueTxt->SetText(campaign.GetCurrentTowerHealthValue().GetValueTextInNormal());
    towerEnhanceBtn->InitData(MoneyType::gold, campaign.GetCurrentTowerHealthCost());
}

void ScreenUpgrades::OnClickFoodEnhance() {
    // True means refused, so the early return leaves the value, the price and the tutorial hand as
    // they were.
    if (ReportIfRefused(PlayerService::CampaignService().OnUpgradeFoodProductionLevel())) {
        return;
    }
    Pulse(foodValueTxt->Node());
    LoadFoodData();
    HideTutorialHand();
}

void ScreenUpgrades::OnClickTowerHealthEnhance() {
    if (ReportIfRefused(PlayerService::CampaignService().OnUpgradeTowerHealthLevel())) {
        return;
    }
    Pulse(towerHealthValueTxt->Node());
    LoadTowerHealthData();
    HideTutorialHand();
}

void ScreenUpgrades::OnClickEvolve() {
    if (ReportIfRefused(PlayerService::CampaignService().OnUnlockNewAge())) {
        return;
    }
    PlayerService::InAppReviewService().ResetCanShowModal();
    // The soldier cards and the next age all depend on the current age, so everything is reloaded
    // here, where the two upgrade handlers reload only their own section.
    LoadData();
    HideTutorialHand();
}

Engine::Task<> ScreenUpgrades::ShowTutorialHandFoodProduction() {
    return ShowTutorialHandAt(foodEnhanceBtn);
}

Engine::Task<> ScreenUpgrades::ShowTutorialHandHeathTower() {
    return ShowTutorialHandAt(towerEnhanceBtn);
}

Engine::Task<> ScreenUpgrades::ShowTutorialHandEvolve() {
    return ShowTutorialHandAt(evolveBtn);
}

// The button is taken by value so that the coroutine keeps its own Ref across the wait; a
// reference parameter could dangle once the caller has gone on.
Engine::Task<> ScreenUpgrades::ShowTutorialHandAt(Engine::Ref<ButtonCost> button) {
    co_await tutorialHand->WaitFrames(HAND_DELAY_FRAMES);
    tutorialHand->PointAt(button->Node(), TutorialHandDirection::left_up);
}

Engine::Task<> ScreenUpgrades::ShowTutorialHandAtUnlockCharacter(int unitId) {
    co_await tutorialHand->WaitFrames(HAND_DELAY_FRAMES);
    for (const auto& slot : characterUnlocks) {
        // Slots are compared, not full character ids, so the tutorial need not know the current
        // age. When no card has that slot, the hand is not moved.
        if (slot->CharacterSmallId() == unitId) {
            tutorialHand->PointAt(slot->ButtonPosition(), TutorialHandDirection::right_down);
        }
    }
}

void ScreenUpgrades::HideTutorialHand() {
    tutorialHand->Hide();
}

}  // namespace UI
