#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"

#include <string>

namespace Engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace Shop {
class SpecialPackSuggestButton;
}

namespace UI {

class TutorialHand;

/// The home screen. It shows the enemy of the next battle, lets the player choose among those reached, and starts the
/// fight. Whenever it comes to the front it shows the offers that the player has not seen in this run, one by one.
class ScreenMainMenu final : public Orvane::Screen {
public:
    void Bind(Engine::Fields& fields) override;

    void LoadData();

    Engine::Task<> ShowTutorialHandBattle();
    Engine::Task<> ShowTutorialHandBooster();
    Engine::Task<> ShowTutorialHandX2Speed();
    void HideTutorialHand();
    void HideTutorialHandX2Speed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadTargetEnemyAge();
    void LoadSpineCharacters();
    void CheckFunctionCanActive();
    void CheckFirstPurchaseCanActive();
    void CheckFirstItemSaleCanActive();
    void CheckFirstPetSaleCanActive();
    void CheckPackSaleCanActive();
    void OnUnlockNewFeatureCheck();
    void LoadBtnBooster();
    void LoadBtnX2Speed();

    /// Opens the first dialog that is due, if any. Each of its steps says whether it opened its own.
    Engine::Task<> CheckToShowForcePopups();
    Engine::Task<bool> CheckToShowFirstPurchase();
    Engine::Task<bool> CheckToShowFirstPetSale();
    Engine::Task<bool> CheckToShowFirstItemSale();
    Engine::Task<bool> CheckToShowPackSale();
    Engine::Task<bool> CheckToShowModalRateUs();
    void OnModalClose(const std::string& modalClose);
    void OnNewSpecialPackActive();

    void OnClickNextAge();
    void OnClickPreviousAge();
    void OnClickFight();
    void OnClickFirstPurchase();
    void OnClickDailyQuest();

    Engine::Ref<Engine::Image> scenery;
    Engine::Ref<Engine::SkeletonGraphic> id1;
    Engine::Ref<Engine::SkeletonGraphic> id2;
    Engine::Ref<Engine::SkeletonGraphic> id3;
    Engine::Ref<Engine::Button> fightBtn;
    Engine::Ref<Engine::Button> nextBtn;
    Engine::Ref<Engine::Button> previousBtn;
    Engine::Ref<Engine::Text> ageTxt;
    Engine::Ref<Engine::Image> ageIcon;
    Engine::Ref<TutorialHand> tutorialHand;
    Engine::Ref<TutorialHand> tutorialHandX2Speed;
    Engine::Ref<Engine::SceneObject> x2SpeedAds;
    Engine::Ref<Engine::Button> x2SpeedFreeBtn;
    Engine::Ref<Engine::Button> firstPurchaseBtn;
    Engine::Ref<Shop::SpecialPackSuggestButton> firstPetSaleBtn;
    Engine::Ref<Shop::SpecialPackSuggestButton> firstItemSaleBtn;
    Engine::Ref<Shop::SpecialPackSuggestButton> packSaleBtn;
    Engine::Ref<Engine::Button> dailyQuestBtn;
    Engine::Ref<Engine::Button> boosterBtn;

    bool _checkingPopups = false;
};

}  // namespace UI
