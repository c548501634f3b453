#pragma once

#include "Scripts/Campaign/UI/BattleScreen.h"

namespace Dungeon {

/// The screen of a dungeon battle: food and cards as in the campaign, but with all three units of the age, bought or
/// not, and a count of the enemies that are left.
class DungeonBattleScreen : public Campaign::BattleScreen {
public:
    void Bind(Engine::Fields& fields) final;

protected:
    void StartBattle(int allyAgeId, int totalEnemies);
    void OnEnemyDie();

private:
    void ShowEnemies();

    Engine::Ref<Engine::Text> enemyRemainTxt;

    int _totalEnemies = 0;
    int _remainEnemies = 0;
};

/// The level lends the player its age and its food production.
class ScreenGemDungeon final : public DungeonBattleScreen {
public:
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    float BaseFoodProduction() const override { return _foodProduction; }

    float _foodProduction = 0;
};

/// The player fights with the age and the food production of the campaign.
class ScreenBossDungeon final : public DungeonBattleScreen {
public:
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
};

}  // namespace Dungeon
