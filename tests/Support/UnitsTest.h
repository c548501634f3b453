/*
 * Sets up a battle whose units have known numbers, so that tests can work out damage and timing by
 * hand. SetUp writes the character and item tables, boots the game on them and opens a
 * Battlefield, through which the tests send units in. The helpers read health, deal damage
 * directly or run frames until something happens, and report the time that took in game seconds.
 */
#pragma once

#include "Engine/Scene/Scene.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Support/Battlefield.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

namespace Testing {

/// A test of units on an empty battlefield, with the game's templates and round numbers of its own. Allies have 100
/// health and enemies 200, all deal 10, walk 2 units a second and rest 1.5 s.
class UnitsTest : public GameTest {
protected:
    static constexpr int MELEE = 10101;
    static constexpr int THROWER = 10102;
    static constexpr int THREE_STROKES = 10501;
    static constexpr int MUSKETEER = 10702;
    /// Neither walks nor reaches anyone.
    static constexpr int DUMMY = 10201;
    static constexpr int BOSS = 10;
    static constexpr int AGE = 101;
    static constexpr auto ALLY = Character::CharacterType::ally;
    static constexpr auto ENEMY = Character::CharacterType::enemy;

    void SetUp() override {
        // Builds the stats of one character. Both sides get the same range and speed, since
        // placeholders {1} and {2} are each used twice; only health differs by side. Doubled
        // braces come out as single ones.
        const auto row = [](int id, float range, float speed = 2) {
            return fmt::format(R"({{"characterId": {0}, "foodSpawn": 4, "stats": [
                {{"statType": "attack", "allyStat": 10, "enemyStat": 10}},
                {{"statType": "health", "allyStat": 100, "enemyStat": 200}},
                {{"statType": "attack_speed", "allyStat": 1.5, "enemyStat": 1.5}},
                {{"statType": "attack_range", "allyStat": {1}, "enemyStat": {1}}},
                {{"statType": "move_speed", "allyStat": {2}, "enemyStat": {2}}}]}})",
                               id, range, speed);
        };
        // Both tables must be on disk before Boot. MELEE and THREE_STROKES reach 3 units, THROWER
        // and MUSKETEER 10, and DUMMY gets 0 for range and speed. The boss has rows for levels 1
        // and 3 but none for level 2.
        assets.Write(
            "Character.CharacterDataConfig.json",
            fmt::format(R"({{"characterStats": [{}, {}, {}, {}, {}],
            "towerStats": [{{"ageId": 101, "stats": [{{"statType": "health", "allyStat": 1, "enemyStat": "5A"}},
                                                     {{"statType": "health_regen", "enemyStat": 0.01}}]}}],
            "bossStats": [{{"characterId": 10, "levelStats": [{{"level": 1, "attack": 5, "health": 700}},
                                                              {{"level": 3, "attack": 9, "health": 2500}}]}}]}})",
                        row(MELEE, 3), row(THROWER, 10), row(THREE_STROKES, 3), row(MUSKETEER, 10), row(DUMMY, 0, 0)));
        // Item 1 bears on health in three separate ways: a multiplier of 0.5, a flat 100 on the
        // base value, and a 0.5 reduction aimed at enemy towers.
        assets.Write("Item.ItemDataConfig.json", R"({
            "levels": [{"level": 1, "fragmentRequire": 2}], "summons": [{"level": 1, "common": 100}],
            "catalogue": [{"id": 1, "rarity": "common"}],
            "ownedEffects": [{"id": 1, "effects": [
                {"effect": {"effectType": "stat_change", "effectTargetId": "health",
                            "effectCalculation": "multiply_add", "effectValue": 0.5}},
                {"effect": {"effectType": "base_stat_change", "effectTargetId": "health",
                            "effectCalculation": "add", "effectValue": 100}},
                {"effect": {"effectType": "tower_stat_change", "effectTargetId": "health", "effectTarget": "enemy",
                            "effectCalculation": "multiply_sub", "effectValue": 0.5}}]}]})");
        Boot();
        // The field is a component in the scene of the running application, so it can only be
        // opened after Boot.
        OpenField();
    }

    void OpenField() { field = Engine::App().Scene().Create("battle").AddComponent<Battlefield>(); }

    static Resource::BigNumber Amount(float value) { return {Resource::UnitType::normal, value}; }
    static Character::CharacterStatsBridge& StatsOf(Character::CharacterBridge& unit) {
        return *unit.CharacterStatsBridge();
    }
    static double Health(Character::CharacterBridge& unit) { return StatsOf(unit).CurrentHealth().GetValueInDouble(); }
    static bool Hit(Character::CharacterBridge& unit, float damage) {
        return unit.CharacterDamageBridge()->TakeDamage({Amount(damage), false, nullptr, unit});
    }

    /// The seconds that passed until the condition held; fails the test after half a minute.
    double WaitUntil(const std::function<bool()>& condition) {
        int frames = 0;
        // The cap is 30 * 60 = 1800 frames. A condition that comes true after 90 frames gives 90 /
        // 60 = 1.5 seconds.
        for (; !condition() && frames < 30 * 60; ++frames) {
            stage->RunFrames(1);
        }
        // The condition is evaluated once more here, so it should have no side effects. EXPECT
        // lets the test go on after a timeout, and the caller then gets 30.
        EXPECT_TRUE(condition());
        return frames / 60.0;
    }

    double WaitForWound(Character::CharacterBridge& unit) {
        // The health is captured when the wait begins. Only a fall below that value ends it, so a
        // loss that merely undoes healing gained meanwhile does not count.
        return WaitUntil([&, before = Health(unit)] { return Health(unit) < before; });
    }

    Engine::Ref<Battlefield> field;
};

}  // namespace Testing
