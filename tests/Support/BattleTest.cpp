/*
 * Plays battles for the tests by tapping through the real screens, and reads their outcome from
 * the running battle, the player's money and the analytics journal. Each step that changes the
 * screen waits until the new one is shown and its transition is over, so steps can follow one
 * another directly. Units are looked up afresh in the current battle, so the helpers that use them
 * need one to be running.
 */
#include "Support/BattleTest.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"

#include <sstream>

namespace Testing {

void BattleTest::Fight() {
    Tap("screen_main_menu/fightBtn");
    WaitForScreen("screen_campaign");
}

void BattleTest::SendSoldier(int slot) {
    const std::string card = "spawnCard" + std::to_string(slot) + "/claimBtn";
    // A card may take long to become affordable, hence the limit of 60 seconds.
    WaitUntil([&] { return game->CanTap(card); }, 60);
    game->Tap(card);
}

void BattleTest::FinishCampaignBattle(bool win) {
    // To win is to strike the enemy's tower, to lose is to strike one's own.
    Strike(Tower(win ? Side::enemy : Side::ally));
    WaitForModal("modal_campaign_result");
}

void BattleTest::QuitBattle() {
    Tap("pauseBtn");
    Tap("modal_pause/quitBtn");
    WaitForScreen("screen_main_menu");
}

void BattleTest::WaitForModal(const std::string& name, double seconds) {
    WaitUntil([&] { return Shows(name) && !game->IsInTransition(); }, seconds);
}

void BattleTest::WaitForScreen(const std::string& name) {
    WaitUntil([&] { return game->Screen() == name && !game->IsInTransition(); });
}

std::vector<Character::CharacterBridge*> BattleTest::Living(Side side) {
    const auto& battle = *Gameplay::ManagerModeBase::instance();
    std::vector<Character::CharacterBridge*> units;
    for (const auto& [id, unit] : side == Side::ally ? battle.aliveAllies : battle.aliveEnemies) {
        // The pointers are borrowed from the battle, so take a new list once units may have
        // fallen.
        units.push_back(&*unit);
    }
    return units;
}

// The blow is credited to the first living unit of the other side, or to none if that side is
// empty. A hit that is not accepted fails the test, but the assertion leaves only this function
// and the caller runs on.
void BattleTest::Strike(Character::CharacterBridge& unit, float damage) {
    const Side attackers = unit.CharacterType() == Side::ally ? Side::enemy : Side::ally;
    const auto others = Living(attackers);
    ASSERT_TRUE(unit.CharacterDamageBridge()->TakeDamage({.damageStat = {Resource::UnitType::normal, damage},
                                                          .sourceDamage = others.empty() ? nullptr : others.front(),
                                                          .specificTarget = &unit}));
}

int BattleTest::Gold() {
    return PlayerService::MoneyService().GetMoney(Money::MoneyType::gold).GetValueInInteger();
}

std::vector<Platform::ValueMap> BattleTest::Events(std::string_view name) const {
    std::vector<Platform::ValueMap> events;
    std::istringstream journal{data.Read("analytics.jsonl")};
    // Each call reads the journal from its beginning, so the result also holds the events that
    // earlier calls returned. Every line needs a name, and those that match need values.
    for (std::string line; std::getline(journal, line);) {
        const auto entry = Platform::ValueMap::FromJson(line);
        if (entry.Find("name")->As<std::string>() == name) {
            events.push_back(entry.Find("values")->As<Platform::ValueMap>());
        }
    }
    return events;
}

std::vector<std::int64_t> BattleTest::Reported(std::string_view field) const {
    std::vector<std::int64_t> values;
    for (const auto& event : Events("battle_end")) {
        // Every battle_end has to carry the field, since a missing one is not skipped.
        values.push_back(event.Find(field)->As<std::int64_t>());
    }
    return values;
}

}  // namespace Testing
