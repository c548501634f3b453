#pragma once

#include "Scripts/Campaign/UI/BattleScreen.h"
#include "Scripts/Resource/BigNumber.h"

// clang-format off
namespace Ads { class ButtonAd; }
namespace Pet { class PetRandomSpawnAds; class PetSpawnButton; }
namespace UI { class TutorialHand; }
// clang-format on

namespace Campaign {

/// The screen of a campaign battle. Beyond food and cards it counts the gold collected, guides the first battle, and
/// brings in its extras (a food bonus, boosters, the speed-up, a pet) as the player fights more battles.
class ScreenCampaign final : public BattleScreen {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    void ShowTutorialHandAtFoodStartBonus();
    void ShowTutorialHandAtPetSpawnAds();
    void HideTutorialHand();
    void ShowTutorialHandX2Speed();
    void HideTutorialHandX2Speed();

private:
    void OnCreate() override;
    void OnFoodCycle() override;

    void OnGoldDropChange(const Resource::BigNumber& total);
    void OnCampaignWaveChange(int wave);
    void LoadAdsFoodStartBonus();
    void OnClickWatchAdReceiveFoodBonus(bool isSuccess);
    void LoadAdsPetSpawn();
    void CheckActiveButtons();

    Engine::Ref<Engine::Text> goldEarnTxt;
    Engine::Ref<Ads::ButtonAd> foodStartBonusAdBtn;
    Engine::Ref<Pet::PetSpawnButton> petSpawnBtn;
    Engine::Ref<Pet::PetRandomSpawnAds> petSpawnAdBtn;
    Engine::Ref<Engine::Button> boosterBtn;
    Engine::Ref<Engine::SceneObject> x2SpeedAds;
    Engine::Ref<Engine::Button> x2SpeedFreeBtn;
    Engine::Ref<Engine::SceneObject> dialogTut;
    Engine::Ref<UI::TutorialHand> tutorialHand;
    Engine::Ref<UI::TutorialHand> tutorialHandX2Speed;

    Engine::Tween _goldPulse;
};

}  // namespace Campaign
