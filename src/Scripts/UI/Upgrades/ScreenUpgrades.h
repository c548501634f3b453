#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"

#include <vector>

namespace Engine {
class Text;
}

namespace UI {

class AgeInfoElement;
class ButtonCost;
class CharacterUnlockUI;
class TutorialHand;

/// Where gold is spent between battles: on the next age, on the soldiers of this one, on food and on the tower. The
/// rules and prices are the CampaignService's.
class ScreenUpgrades final : public Orvane::Screen {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    void LoadData();

    Engine::Task<> ShowTutorialHandFoodProduction();
    Engine::Task<> ShowTutorialHandHeathTower();
    Engine::Task<> ShowTutorialHandEvolve();
    /// `unitId` is a slot, from 1 to 3.
    Engine::Task<> ShowTutorialHandAtUnlockCharacter(int unitId);
    void HideTutorialHand();

private:
    void OnCreate() override;
    void OnDisable() override;

    void LoadEvolve();
    void LoadCharacters();
    void LoadFoodData();
    void LoadTowerHealthData();

    void OnClickFoodEnhance();
    void OnClickTowerHealthEnhance();
    void OnClickEvolve();

    Engine::Task<> ShowTutorialHandAt(Engine::Ref<ButtonCost> button);

    Engine::Ref<AgeInfoElement> currentAge;
    Engine::Ref<AgeInfoElement> nextAge;
    Engine::Ref<ButtonCost> evolveBtn;
    /// Stands in the evolve button's place in the last age.
    Engine::Ref<Engine::SceneObject> lastAgeObj;
    std::vector<Engine::Ref<CharacterUnlockUI>> characterUnlocks;
    Engine::Ref<ButtonCost> foodEnhanceBtn;
    Engine::Ref<ButtonCost> towerEnhanceBtn;
    Engine::Ref<Engine::Text> foodValueTxt;
    Engine::Ref<Engine::Text> towerHealthValueTxt;
    Engine::Ref<TutorialHand> tutorialHand;
};

}  // namespace UI
