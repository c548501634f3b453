/*
 * Plays short battles on a test field to check how units and towers take damage, heal, die and
 * show their health. Units join through Send or Tower, Hit or a DamageTransfer wounds them, and
 * results are read from stats, messages and scene nodes. With no effects active, the dummy has 100
 * health as an ally and 200 as an enemy, and an enemy tower has 5000.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/TriggerBox.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/BossBridge.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/Character/DamageDetector.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/UnitsTest.h"

namespace {

using namespace Character;
using MessagePubSub::MessageId;
using testing::ElementsAre;

class UnitHealth : public Testing::UnitsTest {
protected:
    CharacterBridge& Tower(CharacterType side) { return field->Enter(GameplayHelper::SpawnTower(AGE, {}), side); }
};

TEST_F(UnitHealth, AnIdOrLevelWithoutARowHasNoStats) {
    const auto config = LoadResourceService::LoadCsv<CharacterDataConfig>();
    EXPECT_EQ(config->GetCharacterFoodSpawn(MELEE), 4);
    EXPECT_EQ(config->GetCharacterFoodSpawn(7), 1);
    // An unknown id does not throw here: the unit enters the field without health and counts as
    // dead at once.
    EXPECT_TRUE(StatsOf(field->Send(10103, ALLY, {})).IsDead());

    for (const auto& [level, health] : {std::pair{1, 700}, {2, 0}, {3, 2500}}) {
        const auto boss = GameplayHelper::SpawnCharacter(BOSS, {}).As<BossBridge>();
        boss->SetLevel(level);
        EXPECT_EQ(Health(field->Enter(boss, ENEMY)), health);
    }
    EXPECT_THROW(GameplayHelper::SpawnCharacter(7, {}), Engine::ContentError);
}

TEST_F(UnitHealth, AKillingHitIsReportedInOrderWithTheHealthReallyLost) {
    auto& unit = field->Send(DUMMY, ALLY, {});
    Hit(unit, 80);
    std::vector<std::string> heard;
    auto& damage = *unit.CharacterDamageBridge();
    damage.OnBeforeTakeDamageAction.Add(&unit, [&](const DamageTransfer&) { heard.push_back("before"); });
    damage.OnTakenDamageAction.Add(&unit, [&](const DamageTransfer&, const Resource::BigNumber& lost) {
        heard.push_back("lost " + lost.GetValueTextInNormal());
    });
    MessageExtension::Sub(&unit, MessageId::character_health_change, [&](const HealthBarChangeMessage& message) {
        heard.push_back("health " + message.CurrentHealthValueValue);
    });
    MessageExtension::Sub(&unit, MessageId::character_die, [&] { heard.push_back("dead"); });
    DamageTransfer hit{Amount(30), false, nullptr, unit};
    hit.OnDealDamageAction.Add(&unit, [&](const DamageTransfer&) { heard.push_back("dealt"); });

    // A hit of 0 is accepted and reported as a loss of 0, without "before" or a health message.
    // The hit of 30 meets the 20 health left, so the loss heard is 20, after the health and death
    // messages, and "dealt" comes last. Repeating it on the dead unit is refused and adds nothing
    // to the list.
    EXPECT_TRUE(Hit(unit, 0));
    EXPECT_TRUE(damage.TakeDamage(hit));
    EXPECT_FALSE(damage.TakeDamage(hit));
    EXPECT_THAT(heard, ElementsAre("lost 0", "before", "health 0", "dead", "lost 20", "dealt"));
    EXPECT_TRUE(field->aliveAllies.empty());
}

TEST_F(UnitHealth, AHitIsTakenOnlyByItsTargetOrFromTheOtherSide) {
    auto& unit = field->Send(DUMMY, ALLY, {});
    auto& comrade = field->Send(DUMMY, ALLY, {});
    auto& foe = field->Send(DUMMY, ENEMY, {});
    auto& damage = *unit.CharacterDamageBridge();
    // The third value is the one who hits, the fourth the intended target. A foe's hit meant for
    // the comrade is refused, and so is a comrade's hit without a target; a foe's hit without a
    // target counts, leaving 100 - 1 = 99.
    EXPECT_FALSE(damage.TakeDamage({Amount(1), false, foe, comrade}));
    EXPECT_FALSE(damage.TakeDamage({Amount(1), false, comrade, nullptr}));
    EXPECT_TRUE(damage.TakeDamage({Amount(1), false, foe, nullptr}));
    EXPECT_EQ(Health(unit), 99);

    // An exception from a listener does not escape the hit, which returns false and leaves the
    // text in the error log.
    damage.OnTakenDamageAction.Add(&unit, [](const auto&, const auto&) { throw std::runtime_error("broken"); });
    EXPECT_FALSE(Hit(unit, 1));
    EXPECT_THAT(TakeLog(Engine::LogLevel::error), ElementsAre("[ERROR] broken"));
}

TEST_F(UnitHealth, TheCheatsSpareAlliesAndFellEnemySoldiers) {
    auto& ally = field->Send(DUMMY, ALLY, {});
    auto& enemy = field->Send(DUMMY, ENEMY, {});
    auto& tower = Tower(ENEMY);
    MessageExtension::Pub(MessageId::cheat_immortal, true);
    // An immortal ally still reports the hit as taken and only the loss is dropped; the enemy goes
    // from 200 to 150.
    EXPECT_TRUE(Hit(ally, 50) && Hit(enemy, 50));
    EXPECT_EQ(Health(ally), 100);
    EXPECT_EQ(Health(enemy), 150);

    MessageExtension::Pub(MessageId::cheat_clear_enemy);
    WaitUntil([&] { return !enemy.Node().IsActiveSelf(); });
    EXPECT_EQ(field->aliveEnemies.size(), 1);
    EXPECT_EQ(Health(tower), 5000);
}

TEST_F(UnitHealth, PassiveEffectsReachTheirSideAndKeepItsShareOfHealth) {
    auto& wounded = field->Send(DUMMY, ALLY, {});
    auto& dying = field->Send(DUMMY, ALLY, {});
    auto& dead = field->Send(DUMMY, ALLY, {});
    auto& enemy = field->Send(DUMMY, ENEMY, {});
    auto& tower = Tower(ENEMY);
    // The share of health left is kept in whole percents, at least 1 while the unit lives: 37.2 of
    // 100 becomes 37%, or 111 of 300, and 0.4 becomes 1%, or 3. The tower keeps 4000 / 5000 = 0.8
    // of a maximum that the effects halve to 2500.
    Hit(wounded, 62.8f);
    Hit(dying, 99.6f);
    Hit(dead, 100);
    Hit(tower, 1000);

    PlayerService::ItemService().OnEarnItem(1, 1);
    // The base change comes first: (100 + 100) * 1.5.
    EXPECT_EQ(Health(field->Send(DUMMY, ALLY, {})), 300);
    EXPECT_NEAR(Health(wounded), 0.37 * 300, 1e-3);
    EXPECT_NEAR(Health(dying), 0.01 * 300, 1e-3);
    EXPECT_EQ(Health(dead), 0);
    EXPECT_EQ(Health(enemy), 200);
    EXPECT_NEAR(Health(tower), 0.8 * 2500, 0.01);
}

TEST_F(UnitHealth, ALiveUnitKeepsTheLastEffectThatEndedUntilItsNextLife) {
    auto& unit = field->Send(DUMMY, ALLY, {});
    Effect::EffectData buff{Effect::EffectType::stat_change, 50, Effect::CalculationType::add};
    buff.effectTargetId = static_cast<int>(StatType::health);
    // The buff goes straight into the stats, past the effect bridge. It still counts after the
    // passive effects change, 100 + 50, until Initialize starts again from 100.
    StatsOf(unit).OnStatEffectBuffAdd(buff);
    MessageExtension::Pub(MessageId::effect_passive_changed);
    EXPECT_EQ(Health(unit), 150);
    unit.Initialize(ALLY);
    EXPECT_EQ(Health(unit), 100);
}

TEST_F(UnitHealth, TheBarAppearsAtTheFirstWoundAndItsTrailCatchesUp) {
    auto& unit = field->Send(DUMMY, ALLY, {});
    const auto& bar = *unit.Node().Find("container");
    Hit(field->Send(DUMMY, ALLY, {}), 10);
    EXPECT_FALSE(bar.IsActiveSelf());

    Hit(unit, 40);
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.Find("health")->Scale.x, 0.6f);
    // The front bar is at 60 / 100 at once, while the trail needs about half a second to shrink to
    // it.
    EXPECT_NEAR(WaitUntil([&] { return bar.Find("fakeHealth")->Scale.x <= 0.6f; }), 0.5, 0.05);

    // Healing stops at the maximum of 100, and the trail is full again without a delay.
    StatsOf(unit).ChangeHealth(true, Amount(500));
    EXPECT_EQ(Health(unit), 100);
    EXPECT_EQ(bar.Find("fakeHealth")->Scale.x, 1);
    Hit(unit, 100);
    EXPECT_FALSE(bar.IsActiveSelf());
}

TEST_F(UnitHealth, ATowerMendsEveryFiveSecondsUntilItFalls) {
    EXPECT_EQ(StatsOf(Tower(ALLY)).CurrentHealth(), PlayerService::CampaignService().GetCurrentTowerHealthValue());
    auto& tower = Tower(ENEMY);
    const auto& fence = *tower.Node().Find("fence")->GetComponent<Engine::SpriteRenderer>();
    Hit(tower, 2000);
    EXPECT_EQ(fence.Color.G, 0);
    stage->Wait(4.9);
    EXPECT_EQ(fence.Color.G, 1);
    EXPECT_EQ(Health(tower), 3000);
    // The first wait ended just short of five seconds. Both together make 10.2 seconds, by which
    // time the tower has regained 100.
    stage->Wait(5.3);
    EXPECT_NEAR(Health(tower), 3100, 0.01);
    EXPECT_EQ(stage->TextOf("tower_101#2/healthTxt"), "3.1A");

    Hit(tower, 4000);
    // Long enough for another mending period, so a fallen tower that went on mending would show
    // more than 0.
    stage->Wait(6);
    EXPECT_EQ(Health(tower), 0);
    EXPECT_TRUE(stage->Find("enemyLoseIcon") && stage->Find("allyIcon"));
    EXPECT_FALSE(stage->Find("enemyIcon") || stage->Find("allyLoseIcon"));
    EXPECT_THAT(stage->Sounds, ElementsAre("tower_die"));
}

TEST_F(UnitHealth, ADetectorReportsAUnitOnceAsItEnters) {
    auto& area = Engine::App().Scene().Create("area");
    area.AddComponent<Engine::TriggerBox>();
    std::vector<Engine::Ref<CharacterBridge>> entered;
    area.AddComponent<DamageDetector>().OnEnterActionWithCharacterBridgeEvent.Add(
        &area, [&](IDamageable&, Engine::Ref<CharacterBridge> unit) { entered.push_back(unit); });
    // The rock has a trigger but no character, so it is not reported. The unit has two triggers
    // and must still appear once.
    Engine::App().Scene().Create("rock").AddComponent<Engine::TriggerBox>();
    auto& unit = field->Send(DUMMY, ALLY, {});
    unit.Node().AddComponent<Engine::TriggerBox>();
    unit.Node().AddComponent<Engine::TriggerBox>();
    stage->RunFrames(5);
    EXPECT_THAT(entered, ElementsAre(&unit));
}

}  // namespace
