/*
 * Puts units on a battlefield and lets time run to check how they choose targets, walk, strike,
 * shoot, die and return from the pool. Waiting helpers run the game until a condition holds, and
 * the time they return is itself compared with walking speeds and animation lengths. Most tests
 * use test units with round numbers: an enemy dummy has 200 health, an allied one 100, and a blow
 * takes 10. The last fixture runs the same battle with the game's own units, towers and bosses.
 */
#include "Engine/Render/Drawable.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Campaign/GoldDrop.h"
#include "Scripts/Character/BossBridge.h"
#include "Scripts/Character/Bullet.h"
#include "Scripts/Character/CharacterBehaviour.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Character/FiniteStateMachine/AttackState.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Support/UnitsTest.h"

namespace {

using namespace Character;
using Engine::App;
using MessagePubSub::MessageId;
using testing::Contains;

class Fight : public Testing::UnitsTest {
protected:
    static bool Is(CharacterBridge& unit, CharacterStateType type) {
        return unit.CharacterStateController()->CurrentState()->CharacterStateType() == type;
    }
    static Engine::SkeletonAnimation& Figure(CharacterBridge& unit) {
        return *unit.Node().GetComponentInChildren<Engine::SkeletonAnimation>();
    }
    // Returns the object of a missile in flight, waiting for one if necessary. Missiles are hidden
    // rather than destroyed when they end, so callers can go on checking the reference.
    Engine::SceneObject& WaitForMissile() {
        WaitUntil([] { return App().Scene().FindByType<Bullet>() != nullptr; });
        return App().Scene().FindByType<Bullet>()->Node();
    }
};

TEST_F(Fight, TheNearestLivingOpponentIsChosenAndTheLaterOfTwo) {
    auto& unit = field->Send(DUMMY, ALLY, {});
    // A reference to the unit's own field, so later checks see each change of target without
    // asking again.
    const auto& target = unit.CharacterBehaviour()->Enemy();
    // At a distance of 5001 the enemy is too far away to be chosen.
    field->Send(DUMMY, ENEMY, {5001, 0});
    stage->RunFrames(2);
    EXPECT_FALSE(target);

    // Both stand 8 away on opposite sides, and the one that came later wins the tie. When it dies,
    // the other is preferred to the third at 9.
    auto& earlier = field->Send(DUMMY, ENEMY, {8, 0});
    auto& later = field->Send(DUMMY, ENEMY, {-8, 0});
    field->Send(DUMMY, ENEMY, {9, 0});
    WaitUntil([&] { return target == &later; });
    StatsOf(later).MakeCharacterDie();
    stage->RunFrames(1);
    EXPECT_EQ(target, &earlier);
}

TEST_F(Fight, AUnitKeepsItsLaneUntilTheTargetIsNearAndStopsAtItsReach) {
    auto& unit = field->Send(MELEE, ENEMY, {12, -3});
    auto& target = field->Send(DUMMY, ALLY, {0, 1});
    const Engine::Vec2& position = unit.Node().Position;
    const float reach = unit.CharacterBehaviour()->AttackDistance();
    EXPECT_NEAR(reach, 3, 0.5);
    EXPECT_EQ(Figure(unit).Skin(), "enemy");
    // The figure of an enemy is mirrored by a negative horizontal scale.
    EXPECT_LT(Figure(unit).Node().Scale.x, 0);

    // The unit walks straight ahead at speed 2 until the horizontal gap is its reach plus 2, and
    // only then leaves its lane. With a reach of 3 that takes (12 - 3 - 2) / 2 = 3.5 seconds.
    EXPECT_NEAR(WaitUntil([&] { return position.y != -3; }), (12 - reach - 2) / 2, 0.1);
    WaitUntil([&] { return Is(unit, CharacterStateType::attack); });
    EXPECT_NEAR(glm::distance(position, target.Node().Position), reach, 0.1);
    // The attacker comes from lower on the screen, so it has to be drawn in front of its target.
    EXPECT_GT(unit.Node().GetComponent<Engine::SortingGroup>()->Order,
              target.Node().GetComponent<Engine::SortingGroup>()->Order);
}

TEST_F(Fight, ATowerIsReachedAtTheAttackersOwnHeight) {
    auto& tower = field->Enter(GameplayHelper::SpawnTower(AGE, {6, 0}), ENEMY);
    auto& unit = field->Send(MELEE, ALLY, {0, -4});
    WaitForWound(tower);
    // The tower stands at height 0, but the attacker strikes it without having left its own lane.
    EXPECT_EQ(unit.Node().Position.y, -4);
}

TEST_F(Fight, ABlowLandsOnTheDamageEventAndTheRestFollowsTheAnimation) {
    auto& unit = field->Send(MELEE, ALLY, {});
    auto& target = field->Send(DUMMY, ENEMY, {2, 0});
    WaitForWound(target);
    const auto stroke = Figure(unit).State().Current(0);
    // The wound has to coincide with the first event of the stroke's animation, not with its start
    // or its end.
    EXPECT_NEAR(stroke->Time, stroke->Animation->Events.at(0).Time, 0.02);
    EXPECT_EQ(Health(target), 190);
    EXPECT_TRUE(target.CharacterSpineBridge()->IsPlayingAnimation("hurt", 2));
    EXPECT_THAT(stage->Sounds, Contains("sound_melee_10101"));

    // From one blow to the next lies one whole animation and the rest of 1.5 seconds, since both
    // are measured at the same point of the stroke.
    EXPECT_NEAR(WaitForWound(target), stroke->Animation->Duration + 1.5, 0.1);
}

TEST_F(Fight, ARestThatEndsAsTheTargetFallsBringsNoBlowAcrossTheField) {
    auto& unit = field->Send(MELEE, ALLY, {});
    auto& near = field->Send(DUMMY, ENEMY, {2, 0});
    auto& far = field->Send(DUMMY, ENEMY, {20, 0});
    const auto& attack = *unit.Node().GetComponentInChildren<AttackState>();
    // The two waits find the exact moment the rest ends: first the attack becomes unavailable,
    // then available again. The unit must still be idle at that point for the test to mean
    // anything.
    WaitUntil([&] { return !attack.CanStartAttack(); });
    WaitUntil([&] { return attack.CanStartAttack(); });
    ASSERT_TRUE(Is(unit, CharacterStateType::idle));

    StatsOf(near).MakeCharacterDie();
    stage->Wait(1);
    EXPECT_EQ(Health(far), 200);
    EXPECT_TRUE(Is(unit, CharacterStateType::run));
}

TEST_F(Fight, AComboRunsWithoutRestUntilItsTargetIsOutOfReach) {
    auto& unit = field->Send(THREE_STROKES, ALLY, {});
    auto& target = field->Send(DUMMY, ENEMY, {2, 0});
    WaitForWound(target);
    WaitUntil([&] { return Is(unit, CharacterStateType::idle); });
    // Three strokes of 10 take the target from 200 to 170 before the unit rests.
    EXPECT_EQ(Health(target), 170);

    WaitForWound(target);
    WaitForWound(target);
    // Two strokes of the second combo have landed. The third must be dropped, because the target
    // is now out of reach, so the health stays at 150.
    target.Node().Position.x = 20;
    WaitUntil([&] { return Is(unit, CharacterStateType::run); });
    EXPECT_EQ(Health(target), 150);
}

TEST_F(Fight, AMissileHurtsOnceWhenItArrivesAndArcsOnlyOverADistance) {
    struct Case {
        int Shooter;
        float Distance;
        bool Arcs;
    };
    // The thrower's missile arcs at a distance of 8 but not at 7, and the musketeer's flies
    // straight even at 8.
    for (const auto [shooterId, distance, arcs] :
         {Case{THROWER, 8, true}, Case{THROWER, 7, false}, Case{MUSKETEER, 8, false}}) {
        auto& shooter = field->Send(shooterId, ENEMY, {distance, 0});
        auto& target = field->Send(DUMMY, ALLY, {});
        const auto& missile = WaitForMissile();
        const Engine::Vec2 aim = target.GetShouldBeHitPosition();
        // A straight flight cannot rise above the higher of its two ends, so any height clearly
        // beyond this means an arc.
        const float straightTop = std::max(missile.Position.y, aim.y);
        EXPECT_LT(missile.Position.x, distance);

        float top = 0;
        // The condition also records the missile's greatest height, as it is evaluated again and
        // again during the flight.
        WaitUntil([&] {
            top = std::max(top, missile.Position.y);
            return Health(target) < 100;
        });
        EXPECT_EQ(top > straightTop + 0.1f, arcs);
        EXPECT_LT(glm::distance(missile.Position, aim), 0.25f);
        EXPECT_FALSE(missile.IsActiveSelf());
        stage->Wait(1);
        EXPECT_EQ(Health(target), 90);
        // Both units leave the field, so that the next case meets neither an old shooter nor an
        // old target.
        shooter.DeSpawnCharacter();
        target.DeSpawnCharacter();
    }
    EXPECT_THAT(stage->Sounds, Contains("sound_gun"));
}

TEST_F(Fight, AMissileTakenAwayHurtsAtOnceUnlessItGoesWithTheBattle) {
    field->Send(THROWER, ALLY, {});
    auto& target = field->Send(DUMMY, ENEMY, {8, 0});
    // Hiding the missile in flight counts as its arrival, and the damage is dealt within this
    // call.
    WaitForMissile().SetActive(false);
    EXPECT_EQ(Health(target), 190);

    WaitForMissile();
    int wounds = 0;
    // Subscribed only after the first missile has done its damage, so the counter holds nothing
    // but wounds caused by quitting.
    MessageExtension::Sub(MessageId::character_health_change, [&] { ++wounds; });
    Quit();
    EXPECT_EQ(wounds, 0);
}

TEST_F(Fight, AMissileSparesTheNextLifeOfItsTarget) {
    field->Send(THROWER, ALLY, {});
    auto& target = field->Send(DUMMY, ENEMY, {8, 0});
    const auto& missile = WaitForMissile();
    target.DeSpawnCharacter();
    // The pool hands out the same object again, now as an ally. The missile still in the air was
    // meant for its former life and must not touch the full 100 health of the new one.
    ASSERT_EQ(&field->Send(DUMMY, ALLY, {-10, 0}), &target);
    WaitUntil([&] { return !missile.IsActiveSelf(); });
    EXPECT_EQ(Health(target), 100);
}

TEST_F(Fight, TheFallenReturnFromThePoolAsNewOnEitherSide) {
    auto& unit = field->Send(MELEE, ALLY, {});
    field->Send(DUMMY, ENEMY, {2, 0});
    WaitUntil([&] { return Is(unit, CharacterStateType::attack); });
    // An ally's full health, so this kills the unit. It stays visible for more than 0.3 seconds
    // while it falls.
    Hit(unit, 100);
    EXPECT_GT(WaitUntil([&] { return !unit.Node().IsActiveSelf(); }), 0.3);

    // The same object returns on the other side, where its full health is 200.
    ASSERT_EQ(&field->Send(MELEE, ENEMY, {10, 0}), &unit);
    EXPECT_EQ(Health(unit), 200);
    EXPECT_TRUE(Is(unit, CharacterStateType::idle));
    // The new skin is drawn in the pose of the new life at once, with nothing of the fall blending into it.
    const auto& tracks = Figure(unit).State().Tracks();
    EXPECT_EQ(Figure(unit).Skin(), "enemy");
    EXPECT_TRUE(unit.CharacterSpineBridge()->IsPlayingAnimation("idle", 0));
    // A track with a previous entry would still be blending out of an animation from the old life.
    EXPECT_TRUE(std::ranges::none_of(tracks, [](const auto& track) { return track.Previous != nullptr; }));
    WaitForWound(field->Send(DUMMY, ALLY, {5, 0}));
}

TEST_F(Fight, TheLosersLeaveFieldAndRegistryWithoutAKill) {
    auto& winner = field->Send(MELEE, ALLY, {});
    auto& loser = field->Send(DUMMY, ENEMY, {2, 0});
    auto& tower = field->Enter(GameplayHelper::SpawnTower(AGE, {30, 0}), ENEMY);
    // Leaves 5 health, so one more blow of 10 would kill. The battle ends while the winner is
    // already attacking, and the loser must vanish without being reported as a kill.
    Hit(loser, 195);
    WaitUntil([&] { return Is(winner, CharacterStateType::attack); });
    MessageExtension::Sub(field.Get(), MessageId::character_die, [] { ADD_FAILURE() << "a kill was counted"; });

    MessageExtension::Pub(MessageId::campaign_finish_game, true);
    stage->Wait(2);
    EXPECT_FALSE(loser.Node().IsActiveSelf());
    EXPECT_TRUE(winner.Node().IsActiveSelf());
    // Only the tower remains registered, and the winner's target moves on to it.
    EXPECT_EQ(field->aliveEnemies.size(), 1);
    EXPECT_EQ(winner.CharacterBehaviour()->Enemy(), &tower);
}

TEST_F(Fight, GoldScattersAsFourOrFiveCoins) {
    std::set<std::size_t> counts;
    const auto coins = [] { return App().Scene().FindAllByType<Campaign::GoldDrop>().size(); };
    for (int i = 0; i < 20; ++i) {
        const std::size_t before = coins();
        // The first call passes false and drops a single coin; the other 19 pass true and drop
        // four or five. No frame runs in between, so the difference is exactly what the call
        // added.
        GameplayHelper::SpawnGold({}, i > 0);
        counts.insert(coins() - before);
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 4, 5));
}

TEST(AttackInput, RemembersHowLongItWasOnAndOff) {
    BoolAction action;
    for (const bool value : {false, false, false, true, true, false}) {
        action.value = value;
        action.Update(1);
    }
    // Both flags are set after the input went on and off again. The times cover the latest stretch
    // only: two steps on, then one off, with the three earlier steps off forgotten.
    EXPECT_TRUE(action.Started && action.Canceled);
    EXPECT_EQ(action.LastActiveTime, 2);
    EXPECT_EQ(action.InactiveTime, 1);
}

class ShippedUnits : public Fight {
    // Replaces the inherited setup without calling it.
    void SetUp() override {
        Boot();
        OpenField();
    }
};

TEST_F(ShippedUnits, EveryoneWalksUpHurtsAndDies) {
    const auto config = LoadResourceService::LoadCsv<CharacterDataConfig>();
    // Eleven ages with three characters each and five bosses make 38 units.
    ASSERT_EQ(config->characterStatsMap.size() + config->bossStatsMap.size(), 11 * 3 + 5);
    for (int age = 101; age <= 111; ++age) {
        GameplayHelper::SpawnBackground(age, {});
        auto& tower = field->Enter(GameplayHelper::SpawnTower(age, {}), ENEMY);
        EXPECT_FALSE(StatsOf(tower).IsDead());
        tower.DeSpawnCharacter();
    }

    auto& target = field->Enter(GameplayHelper::SpawnTower(111, {14, 0}), ENEMY);
    std::set<int> attackers;
    // Records which units have hurt the tower and raises its health again after each hit, so that
    // it can outlast the whole crowd.
    target.CharacterDamageBridge()->OnTakenDamageAction.Add(&target, [&](const DamageTransfer& hit, const auto& lost) {
        EXPECT_TRUE(lost.IsGreaterThanZero());
        attackers.insert(hit.sourceDamage->characterId);
        StatsOf(target).ChangeHealthByPercent(1);
    });
    for (const auto& [id, row] : config->characterStatsMap) {
        GameplayHelper::WarmCharacter(id);
        field->Send(id, ALLY, {});
    }
    for (const auto& [id, row] : config->bossStatsMap) {
        const auto boss = GameplayHelper::SpawnCharacter(id, {}).As<BossBridge>();
        // A boss is given its level before it enters the field.
        boss->SetLevel(1);
        field->Enter(boss, ALLY);
    }
    // Each unit was sent once and has its own id, so equal sizes mean that every one of them has
    // landed a hit.
    WaitUntil([&] { return attackers.size() == field->aliveAllies.size(); });
    stage->Wait(3);

    for (const auto& [key, unit] : field->aliveAllies) {
        // The loop relies on the dead staying in aliveAllies for the moment; the wait below lets
        // them leave it.
        StatsOf(*unit).MakeCharacterDie();
    }
    WaitUntil([&] { return field->aliveAllies.empty(); });
}

}  // namespace
