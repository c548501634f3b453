/*
 * Runs boosters through the dialog and directly through the service, on a small config written
 * before the game starts. Receiving a booster adds a stat_change effect, which strengthens
 * soldiers sent afterwards, and puts 50 gems into a holding that a separate claim pays out. Battle
 * time, or Tick in its place, runs the booster down, and its effect goes when the time is up.
 */
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadService.h"
#include "Support/BattleTest.h"

#include <fmt/format.h>

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

/// Boosters 1 and 2 raise the troops' attack by 100% and 50%, and the first by another 100% a level. There is no third.
class BoosterPlay : public Testing::BattleTest {
protected:
    void StartWithDuration(int seconds) {
        constexpr const char* ATTACK =
            R"("effectType": "stat_change", "effectCalculation": "multiply_add", "effectTargetId": "attack")";
        // Doubled braces are literal to fmt, so {{{1}, ...}} becomes one JSON object that begins
        // with the fields in ATTACK. Booster 2 has no enhanceEffectValue and keeps 0.5 at every
        // level.
        assets.Write("Booster.BoosterConfigData.json", fmt::format(R"({{"common": [{{"duration": {0}}}], "boosters": [
          {{"id": 1, "name": "booster_name_1", "effects": [{{{1}, "effectValue": 1, "enhanceEffectValue": 1}}]}},
          {{"id": 2, "name": "booster_name_2", "effects": [{{{1}, "effectValue": 0.5}}]}}]}})",
                                                                   seconds, ATTACK));
        assets.Write("UnlockFeature.UnlockFeatureConfigData.json", "{}");
        Start();
    }

    static Booster::BoosterService& Boosters() { return PlayerService::BoosterService(); }
    static int Gems() { return PlayerService::MoneyService().GetMoney(Money::MoneyType::gem).GetValueInInteger(); }

    // Takes every stat_change effect, whatever its target. The config targets attack alone, so the
    // list holds one value for each running booster.
    static std::vector<float> AttackBuffs() {
        std::vector<float> values;
        for (const auto& effect : PlayerService::EffectService().GetEffectData(Effect::EffectType::stat_change)) {
            values.push_back(effect.effectValue);
        }
        return values;
    }

    float AttackOfNewSoldier() {
        SendSoldier();
        // The newest soldier is taken from the end of the list, which must not be empty when
        // back() is called.
        return Living(Side::ally)
            .back()
            ->CharacterStatsBridge()
            ->GetCurrentStatWithNormalValue(Character::StatType::attack);
    }

    // Hands the service its seconds one by one without drawing frames, so a booster can run out
    // without a wait.
    static void Tick(int seconds) {
        for (int tick = 0; tick < seconds; ++tick) {
            Boosters().UpdateRealTime(1);
        }
    }
};

TEST_F(BoosterPlay, AnAdStartsABoosterThatStrengthensTheNextBattleAndRunsDownOnlyThere) {
    StartWithDuration(90 * 60);
    Fight();
    EXPECT_FALSE(Shows("screen_campaign/boosterBtn"));
    const float plainAttack = AttackOfNewSoldier();
    QuitBattle();

    Tap("screen_main_menu/boosterBtn");
    EXPECT_EQ(game->TextOf("booster1/durationGetTxt"), "90 minutes");
    EXPECT_FALSE(Shows("booster3"));
    EXPECT_FALSE(game->CanTap("modal_booster/claimBtn"));
    Tap("booster1/receiveBtn");
    WaitUntil([&] { return Shows("booster1/countingObj"); });
    game->Wait(5);
    // Five seconds in the menu have not moved the clock: 90 * 60 seconds still show as 01:30:00.
    EXPECT_EQ(game->TextOf("booster1/countTimeTxt"), "01:30:00");
    EXPECT_EQ(game->TextOf("booster1/numberUseTxt"), "1/2");
    EXPECT_EQ(game->TextOf("gemBonusDailyTxt"), "Daily limit: 50/300");
    Inspect("boosters");

    const int gems = Gems();
    EXPECT_TRUE(Shows("boosterBtn/normalNotificationObject"));
    Tap("modal_booster/claimBtn");
    EXPECT_FALSE(Shows("boosterBtn/normalNotificationObject"));
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(game->TextOf("gemBonusTotalHoldingTxt"), "0");
    Tap("modal_booster/closeBtn");
    EXPECT_FALSE(Shows("boosterBtn/goldMarker"));
    EXPECT_TRUE(Shows("boosterBtn/attackMarker"));

    Fight();
    // multiply_add with a value of 1 adds 100%, so the attack is plainAttack * (1 + 1).
    EXPECT_FLOAT_EQ(AttackOfNewSoldier(), 2 * plainAttack);
    Tap("screen_campaign/boosterBtn");
    const std::string shown = game->TextOf("booster1/countTimeTxt");
    game->Wait(4.5);
    // Comparing the texts works because the clock has a fixed width: "01:29:56" sorts before
    // "01:30:00".
    EXPECT_LT(game->TextOf("booster1/countTimeTxt"), shown);
    EXPECT_LT(Boosters().GetPlayerBooster(1).RemainTimeUse, 90 * 60);
}

TEST_F(BoosterPlay, ADialogThatOutlastsItsBattleStopsCountingWithTheBooster) {
    StartWithDuration(600);
    PlayerService::CampaignService().OnEnterCampaign();
    Boosters().OnReceiveBooster(1);
    Fight();
    Tap("screen_campaign/boosterBtn");
    FinishCampaignBattle(true);
    Tap("modal_campaign_result/closeBtn");
    game->Wait(2);

    const std::string shown = game->TextOf("booster1/countTimeTxt");
    game->Wait(3);
    // The dialog was opened during the battle and is still there after it. The booster no longer
    // runs down, so the text must stand still as well.
    EXPECT_EQ(game->TextOf("booster1/countTimeTxt"), shown);
}

TEST_F(BoosterPlay, EverySecondStartRaisesTheLevelAndSixADayEarnGems) {
    StartWithDuration(8);
    Fight();
    // Each entry is the level after one more start, 1 + starts / 2 in whole numbers: the third
    // start gives 2 and the seventh 4. Booster 1 begins at 100% and gains 100% a level, so its
    // effect value equals the level.
    for (const int level : {1, 2, 2, 3, 3, 4, 4}) {
        EXPECT_EQ(Boosters().OnReceiveBooster(1).LogicCode, Base::LogicCode::SUCCESS);
        // A start while the booster runs is refused and must not count, or the levels would rise
        // faster than listed.
        EXPECT_EQ(Boosters().OnReceiveBooster(1).LogicCode, Base::LogicCode::BOOSTER_IS_IN_USE_TIME);
        Tick(4);
        EXPECT_THAT(AttackBuffs(), ElementsAre(FloatEq(static_cast<float>(level))));
        Tick(4);
        EXPECT_THAT(AttackBuffs(), IsEmpty());
    }
    // Seven starts at 50 gems would make 350, but the daily limit stops at 300.
    EXPECT_EQ(Boosters().GetGemTotalHolding(), 300);

    game->Skip(24 * 3600);
    Start();
    // On the new day booster 2 adds another 50 to the 300 still held, so the claim pays 350. The
    // second claim finds nothing and pays nothing.
    Boosters().OnReceiveBooster(2);
    const int gems = Gems();
    Boosters().OnClaimTotalGemHolding();
    EXPECT_EQ(Boosters().OnClaimTotalGemHolding().LogicCode, Base::LogicCode::BOOSTER_GEM_TOTAL_NOT_HAVE_TO_CLAIM);
    EXPECT_EQ(Gems(), gems + 350);
}

TEST_F(BoosterPlay, TheAutoBoosterStartsEveryBoosterAndRestartsThoseThatRunOut) {
    StartWithDuration(4);
    ResourceService::Add({Resource::ResourceType::auto_booster, 0, 1}, Resource::EarnSource::shop, {},
                         Resource::ResourceFromType::iap);
    EXPECT_THAT(AttackBuffs(), ElementsAre(1, 0.5));
    Fight();
    Tick(4);
    // Four seconds end both boosters and both start again. The second start lifts booster 1 to
    // level 2, and the four starts together earn 4 * 50 gems.
    EXPECT_THAT(AttackBuffs(), ElementsAre(2, 0.5));
    EXPECT_EQ(Boosters().GetGemTotalHolding(), 200);
}

TEST_F(BoosterPlay, AReloadBringsTheBoostersOfTheNewSaveButNotItsOldGemLimit) {
    StartWithDuration(60);
    Boosters().OnReceiveBooster(1);
    ASSERT_THAT(AttackBuffs(), ElementsAre(1));

    const auto other = std::make_shared<Booster::PlayerBoosterCollection>();
    other->OnReceiveBuff(2, 60);
    other->GemDailyHold = 300;
    Singleton::Of<SaveLoad::SaveLoadService>().GetSaveLoadHolder(Boosters().CollectionName()).SaveOffline(other);
    Boosters().ReloadPlayerCollection();
    // The effect of booster 1 has to be withdrawn, not merely joined by that of booster 2.
    EXPECT_THAT(AttackBuffs(), ElementsAre(0.5));
    EXPECT_EQ(Boosters().GetGemDailyHold(), 0);
}

}  // namespace
