#include "playthrough/SensiblePlayer.h"

#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Player/PlayerService.h"

#include <algorithm>
#include <ranges>

namespace Playthrough {
namespace {

using PlayerService::CampaignService;
using Quest::QuestType;

/// A soldier is saved for once it costs no more than this many food upgrades.
constexpr double SOLDIER_WORTH = 4;
/// The tower is upgraded while that costs no more than this share of a food upgrade.
constexpr double TOWER_WORTH = 0.4;
/// With the age's enemy beaten, an upgrade may cost this share of the evolution.
constexpr double SMALL_CHANGE = 0.04;
/// An enemy that has been beaten must pay this many times as well as the next one, to be worth fighting again.
constexpr double FARMING_WORTH = 1.5;

/// Whether the enemy of that age, or of a later one, has fallen since the age began.
bool IsEnemyBeaten(const AgeRecord& age) {
    return age.Age < CampaignConstant::MAX_AGE &&
           std::ranges::any_of(
               age.Battles, [&](const CampaignBattle& battle) { return battle.IsWon && battle.EnemyAge >= age.Age; });
}

}  // namespace

Purchase SensiblePlayer::SavingFor() const {
    const bool isEnemyBeaten = IsEnemyBeaten(ThisAge());
    Purchase food = Purchase::FoodUpgrade();
    Purchase tower = Purchase::TowerUpgrade();
    if (IsAsked(QuestType::enhance_food)) {
        return food;
    }
    if (IsAsked(QuestType::enhance_health)) {
        return tower;
    }
    for (const int slot : {2, 3}) {
        if (auto soldier = Purchase::Soldier(slot);
            soldier && (isEnemyBeaten || soldier->Cost / food.Cost <= SOLDIER_WORTH)) {
            return *soldier;
        }
    }
    const Purchase& upgrade = tower.Cost / food.Cost <= TOWER_WORTH ? tower : food;
    if (!isEnemyBeaten) {
        return upgrade;
    }
    const Purchase evolution = *Purchase::Evolution();
    return upgrade.Cost / evolution.Cost <= SMALL_CHANGE ? upgrade : evolution;
}

int SensiblePlayer::ChooseEnemyAge() const {
    // The strongest enemy there is, unless it has won before: then whichever of it and the one below pays better, or
    // the one below for a quest that wants victories. The enemy of the own age is tried again after every upgrade.
    const auto& campaign = CampaignService();
    const int frontier = campaign.EnemyAgeReached();
    const auto battles = ThisAge().Battles | std::views::reverse;
    const auto lost = std::ranges::find(battles, frontier, &CampaignBattle::EnemyAge);
    const auto won = std::ranges::find(battles, frontier - 1, &CampaignBattle::EnemyAge);
    if (lost == battles.end() || won == battles.end()) {
        return frontier;
    }
    if (frontier == campaign.CurrentAge() && campaign.FoodProductionLevel() > lost->FoodLevel) {
        return frontier;
    }
    const bool paysBetter = FARMING_WORTH * lost->Gold / lost->Seconds > won->Gold / won->Seconds;
    return paysBetter && !IsAsked(QuestType::destroy_enemy_tower) ? frontier : frontier - 1;
}

std::optional<Purchase> SensiblePlayer::ChoosePurchase() {
    Purchase purchase = SavingFor();
    if (!purchase.IsAffordable() && Drought() >= PATIENCE_BATTLES) {
        purchase = std::ranges::min(std::vector{Purchase::FoodUpgrade(), Purchase::TowerUpgrade()}, {},
                                    [](const Purchase& upgrade) { return upgrade.Cost.GetValueInDouble(); });
    }
    return purchase;
}

}  // namespace Playthrough
