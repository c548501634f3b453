#pragma once

#include "Engine/Tween/Tween.h"
#include "Scripts/Campaign/UI/AllySpawnCardUI.h"
#include "Scripts/Effect/EffectHelper.h"
#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"

#include <vector>

namespace Effect {
struct EffectFoodProductionChangeMessage;
}

namespace Campaign {

/// What the screens of the campaign and of both dungeons have in common: food that grows one piece at a time, the cards
/// that spend it, and the pause button. Its fields are those of the template `battle_hud`.
class BattleScreen : public Orvane::Screen {
public:
    struct FoodFigures {
        /// What the cards paid for.
        int foodSpent = 0;
        int foodRemaining = 0;
    };

    void Bind(Engine::Fields& fields) override;

    FoodFigures GetFoodForTracking() const;
    void OnCheatFood(int food);

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnEnable() override;

    /// Starts production, from that age's start food. Set up the cards first.
    void StartFood(int ageId);
    /// The piece that is growing still arrives, and no other.
    void StopFood() { _isBattleFinish = true; }
    void AddFood(int food);
    int WholeFood() const;
    /// What the cards pay through.
    AllySpawnCardUI::PayFood FoodPayer();

    /// Food a second, before effects: the campaign's upgrade, unless a mode has a rate of its own.
    virtual float BaseFoodProduction() const;
    /// Each time that a piece of food starts to grow.
    virtual void OnFoodCycle() {}

    std::vector<Engine::Ref<AllySpawnCardUI>> spawnCards;

private:
    void PlaceBottomPanel();
    void OnClickPause();

    void LoadFoodProductionPassiveBuff();
    void OnFoodProductionEffectActive(const Effect::EffectFoodProductionChangeMessage& message);
    float TimeNeedToRegenOneFood() const;

    void CountFood();
    void OnFoodGrown();
    void OnCountFoodUpdate();
    void OnCallSpawn(int foodNeed);
    void SetFood(float food);

    Engine::Ref<Engine::Button> pauseBtn;
    Engine::Ref<Engine::SceneObject> botRect;
    Engine::Ref<Engine::Image> foodFillImg;
    Engine::Ref<Engine::Text> foodValueTxt;

    /// Paid by the cards so far.
    int _foodSpent = 0;
    float _foodHave = 0;
    bool _isBattleFinish = false;
    std::vector<Effect::EffectData> _foodProductionPassiveBuff;
    Effect::EffectSums _foodProductionBuff;
    Engine::Tween _growth;
};

}  // namespace Campaign
