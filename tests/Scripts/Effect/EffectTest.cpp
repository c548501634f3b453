/*
 * Checks effects from the arithmetic up to a running battle: how values combine, how they are
 * described, how the service gathers passive effects, and how timed effects start, tick and end.
 * The first tests call EffectHelper directly with data built by Buff. The later ones publish
 * messages or use a unit's effect bridge and let stage time pass.
 */
#include "Scripts/Character/CharacterEffectBridge.h"
#include "Scripts/Effect/EffectMessages.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/Effect/TimedEffects.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/UnitsTest.h"

namespace {

using namespace Effect;
using enum CalculationType;
using Character::StatType;
using MessagePubSub::MessageId;
using testing::ElementsAre;

EffectData Buff(CalculationType kind, float value, StatType stat = StatType::attack, float duration = -1,
                EffectType type = EffectType::stat_change) {
    // The order is type, value, kind, target, duration, interval and stat id. A duration of -1
    // means that the effect does not run out.
    return {type, value, kind, EffectTarget::ally, duration, 0, static_cast<int>(stat)};
}

class Effects : public Testing::UnitsTest {};

TEST_F(Effects, LikeKindsAreSummedAndTheKindsApplyInAFixedOrder) {
    struct Case {
        std::vector<EffectData> Effects;
        float AsFloat;
        float AsAmount;
    };
    // Values of one kind are summed first, so 1.2 and 1.3 give 100 * 2.5 and not 100 * 1.56. Flat
    // changes come before factors: (100 + 30) * 1.5 = 195 and (100 - 20) * 0.5 = 40. A float may
    // fall below zero through subtraction where an amount stops at 0, and a factor of 1 - 1.5
    // counts as 0 for both.
    for (const auto& [effects, asFloat, asAmount] : std::vector<Case>{
             {{}, 100, 100},
             {{Buff(none, 5)}, 100, 100},
             {{Buff(add, 20), Buff(multiply_add, 0.5f), Buff(add, 10)}, 195, 195},
             {{Buff(multiply_percent, 1.2f), Buff(multiply_percent, 1.3f)}, 250, 250},
             {{Buff(multiply_sub, 0.5f), Buff(sub, 20)}, 40, 40},
             {{Buff(sub, 105)}, -5, 0},
             {{Buff(multiply_sub, 1.5f)}, 0, 0},
         }) {
        EXPECT_NEAR(EffectHelper::CalculateEffectValue(100.0f, effects), asFloat, 1e-3);
        EXPECT_NEAR(EffectHelper::CalculateEffectValue(Amount(100), effects).GetValueInDouble(), asAmount, 1e-3);
    }

    Character::Stats base;
    base.AddStat(StatType::attack, Amount(10));
    // Attack doubles from 10 to 20. Health is not among the base stats, so its bonus starts from
    // 0.
    const auto stats =
        EffectHelper::GetStatChangeFromEffects({Buff(multiply_add, 1), Buff(add, 7, StatType::health)}, base);
    EXPECT_EQ(stats.GetStatWithNormalValue(StatType::attack), 20);
    EXPECT_EQ(stats.GetStatWithNormalValue(StatType::health), 7);
}

TEST_F(Effects, ListsShowOneEntryForEachStatInTheKindOfTheFirst) {
    // The entries are only for display: 10 and 0.5 are added as plain numbers although their kinds
    // differ, and the stats stay in order of first appearance.
    EXPECT_THAT(EffectHelper::CombineEffects({Buff(add, 10), Buff(add, 1, StatType::health), Buff(multiply_add, 0.5f)}),
                ElementsAre(Buff(add, 10.5f), Buff(add, 1, StatType::health)));
}

TEST_F(Effects, ADescriptionGivesDirectionStatAndAmount) {
    assets.Write("texts/en/effects.json", R"({"stat_change": "{0}|{1}|{2}{3}|{4}", "campaign_gold_earn": "[{1}]{2}{3}",
        "increase": "up", "decrease": "down", "attack": "Atk", "health_regen": "Regen"})");
    Boot();
    // The last part is the duration, cut to whole seconds, so 7.9 shows as 7. Health regeneration
    // is written as a percentage even for a flat change. For multiply_percent the direction
    // depends on which side of 1 the value lies, and exactly 1 has none. Gold has no stat, which
    // leaves the brackets empty.
    for (const auto& [effect, text] : std::vector<std::pair<EffectData, std::string>>{
             {Buff(add, 0.05f), "up|Atk|0.05|-1"},
             {Buff(sub, 100, StatType::attack, 7.9f), "down|Atk|100|7"},
             {Buff(add, 0.05f, StatType::health_regen), "up|Regen|5%|-1"},
             {Buff(multiply_percent, 1), "|Atk|100%|-1"},
             {Buff(multiply_percent, 0.8f), "down|Atk|80%|-1"},
             {{EffectType::campaign_gold_earn, 0.125f, multiply_add}, "[]12.5%"},
         }) {
        EXPECT_EQ(effect.GetDescription(), text);
    }
}

TEST_F(Effects, TheServiceGathersANewItemBeforeItTellsTheBattle) {
    const EffectService& service = PlayerService::EffectService();
    std::vector<std::size_t> seen;
    MessageExtension::Sub(field.Get(), MessageId::effect_passive_changed,
                          [&] { seen.push_back(service.GetEffectData(EffectTarget::ally).size()); });
    PlayerService::ItemService().OnEarnItem(1, 1);
    MessageExtension::Pub(MessageId::booster_trigger_change);

    // Item 1 brings two effects for allies. Had the message gone out before the service gathered
    // them, the first count would be lower.
    EXPECT_THAT(seen, ElementsAre(2, 2));
    EXPECT_EQ(service.GetEffectData(EffectTarget::ally, EffectType::stat_change).size(), 1);
    EXPECT_TRUE(service.GetEffectData(EffectTarget::enemy, EffectType::stat_change).empty());
    EXPECT_TRUE(service.GetEffectData(EffectType::campaign_gold_earn).empty());
}

TEST_F(Effects, EveryTypeHasItsOwnTimedEffect) {
    for (const EffectType type : Engine::EnumValues<EffectType>()) {
        EXPECT_EQ(EffectHelper::CreateAndGetEffect(type)->EffectType(), type);
    }
    EXPECT_FALSE(EffectHelper::CreateAndGetEffect(static_cast<EffectType>(9)));
    // Asking for a type whose effect is of another class throws instead of returning an empty
    // result.
    EXPECT_THROW(EffectHelper::CreateAndGetEffect<EffectStatChange>(EffectType::base_stat_change), std::logic_error);
}

TEST_F(Effects, TheTickThatFindsTheIntervalReachedTriggersAndAddsNothing) {
    struct Counter final : EffectBase {
        // The method hides the enum of the same name inside this struct, so the enum has to be
        // qualified.
        Effect::EffectType EffectType() const override { return {}; }
        void OnEnterStatus() override {}
        void OnExitStatus() override {}
        void OnIntervalTrigger() override { Triggers.push_back(Tick); }
        int Tick = 1;
        std::vector<int> Triggers;
    } effect;
    // Lasts 4 seconds with an interval of 1. At 0.5 a tick, ticks 1 and 2 fill the interval, tick
    // 3 triggers and clears it, and tick 6 triggers again. The duration also runs on the
    // triggering ticks, so 8 ticks use it up and tick 9 brings no third trigger.
    effect.InitData({EffectType::stat_change, 1, add, EffectTarget::ally, 4, 1}, nullptr);
    effect.EnterStatus();
    for (; effect.Tick < 12; ++effect.Tick) {
        effect.OnUpdate(0.5f);
    }
    EXPECT_THAT(effect.Triggers, ElementsAre(3, 6));
    EXPECT_TRUE(effect.StatusExited());
}

TEST_F(Effects, ATimedStatEffectIsTakenBackOnceWhenItRunsOut) {
    auto& unit = field->Send(DUMMY, ALLY, {});
    const auto attack = [&] { return StatsOf(unit).GetCurrentStatWithNormalValue(StatType::attack); };
    auto& effects = *unit.CharacterEffectBridge();
    effects.ActiveEffect(Buff(add, 5), 1);
    effects.ActiveEffect(Buff(add, 3, StatType::attack, 1), 2);
    // This type is meant for towers, so the unit's attack is 10 + 5 + 3 = 18 without the 50.
    effects.ActiveEffect(Buff(add, 50, StatType::attack, -1, EffectType::tower_stat_change), 3);
    EXPECT_EQ(attack(), 18);

    EXPECT_NEAR(WaitUntil([&] { return attack() == 15; }), 1, 0.05);
    // Effect 2 has already run out. Removing it again must not subtract its 3 a second time, which
    // would leave 12.
    effects.RemoveEffect(EffectType::stat_change, 2);
    stage->Wait(5);
    EXPECT_EQ(attack(), 15);
    effects.RemoveEffect(EffectType::stat_change, 1);
    EXPECT_EQ(attack(), 10);
}

TEST_F(Effects, GoldAndFoodEffectsAreAnnouncedAndEndWithTheirUnit) {
    std::vector<std::string> heard;
    MessageExtension::Sub(field.Get(), MessageId::effect_campaign_gold_earn_active,
                          [&](const EffectCampaignGoldEarnMessage& gold) {
                              heard.push_back(fmt::format("gold {} {}", gold.isActive, gold.value));
                          });
    MessageExtension::Sub(field.Get(), MessageId::effect_food_production_active,
                          [&](const EffectFoodProductionChangeMessage& food) {
                              heard.push_back(fmt::format("food {} {}", food.isActive, food.effectData.effectValue));
                          });
    auto& unit = field->Send(DUMMY, ALLY, {});
    unit.CharacterEffectBridge()->AddEffects(
        {{EffectType::campaign_gold_earn, 2, add}, {EffectType::food_production_change, 3, add}});
    // The hit kills the unit, which ends both effects; the closing messages repeat the values, so
    // that listeners can take back what they added.
    Hit(unit, 100);
    EXPECT_THAT(heard, ElementsAre("gold true 2", "food true 3", "gold false 2", "food false 3"));
}

}  // namespace
