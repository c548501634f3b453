/*
 * Checks drawing, summoning, enhancing, sorting, saving and equipping of items and pets against
 * small tables. Begin writes the tables and boots the game; calling Boot again later restarts it
 * from its saves, which shows what was really stored. Rules shared by items and pets run twice
 * through CollectibleTwins, and the others name their service. In the tables 1 and 2 are common, 3
 * is rare, 4 and 5 are epic and 6 is legendary, with no uncommon entry.
 */
#include "Scripts/Collectible/Draw.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Support/CollectibleTables.h"
#include "Support/GameTest.h"

namespace {

using Base::LogicCode::NOT_ENOUGH_RESOURCES;
using Base::LogicCode::SUCCESS;
using Collectible::CollectibleService;
using MessagePubSub::MessageId;
using Money::MoneyType;
using PlayerService::ItemService;
using PlayerService::PetService;
using Resource::ResourceType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What the small tables ask for the way from level 1 to level 100.
constexpr int FRAGMENTS_TO_MAX = 2 + 3 + 4 + 96 * 5;

class CollectibleRules : public Testing::GameTest {
protected:
    // The tables have to be written before Boot, so that the services start with them. By default
    // there is a single summon level that draws only commons.
    void Begin(const std::string& summons = R"({"level": 1, "common": 1})") {
        Testing::WriteCollectibleTables(assets, summons);
        Boot();
    }

    static void SetGems(int gems) {
        PlayerService::MoneyService().CheatSetMoney(MoneyType::gem, {Resource::UnitType::normal, gems});
    }
    static int Gems() { return PlayerService::MoneyService().GetMoney(MoneyType::gem).GetValueInInteger(); }

    static std::vector<float> Buffs() {
        std::vector<float> values;
        for (const auto& effect : PlayerService::EffectService().GetEffectData(Effect::EffectType::stat_change)) {
            values.push_back(effect.effectValue);
        }
        return values;
    }
};

/// Runs once for items and once for pets.
class CollectibleTwins : public CollectibleRules, public ::testing::WithParamInterface<ResourceType> {
protected:
    static CollectibleService& Service() {
        // The cast gives both branches a common type; two sibling service classes would not
        // convert to each other.
        return GetParam() == ResourceType::item ? static_cast<CollectibleService&>(ItemService()) : PetService();
    }
    static void Grant(int id, int number) {
        // Goes through the general resource service, so one call serves both kinds and takes the
        // same path as a quest reward.
        ResourceService::Add({GetParam(), id, number}, Resource::EarnSource::quest, {},
                             Resource::ResourceFromType::normal);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, CollectibleTwins, ::testing::Values(ResourceType::item, ResourceType::pet),
                         [](const auto& param) { return Engine::EnumName(param.param); });

TEST_F(CollectibleRules, DrawsFollowTheRatesAndPassOverWhatIsAtTheHighestLevel) {
    Begin();
    const Collectible::SummonConfigCsv odds{.common = 6, .uncommon = 50, .rare = 3, .epic = 1};
    const Collectible::SummonConfigCsv onlyLegendary{.legendary = 1};
    struct Case {
        const char* Name;
        Collectible::SummonConfigCsv Row;
        std::vector<int> Maxed;
        std::map<int, double> Shares;
    };
    // A rarity with nothing left to draw loses its weight, and the rest share the total.
    // Uncommon's 50 drops out, leaving 6 + 3 + 1 = 10: the two commons get 0.6 / 2 = 0.3 each.
    // With both commons maxed the total is 4, so the rare gets 3 / 4. When no weight remains, the
    // draw falls back to a common below the highest level, and if there is none, to 1 even though
    // it is maxed.
    const Case cases[] = {
        {"no uncommon item exists", odds, {}, {{1, 0.3}, {2, 0.3}, {3, 0.3}, {4, 0.05}, {5, 0.05}}},
        {"one of a rarity is left", odds, {1}, {{2, 0.6}, {3, 0.3}, {4, 0.05}, {5, 0.05}}},
        {"a rarity has run out", odds, {1, 2}, {{3, 0.75}, {4, 0.125}, {5, 0.125}}},
        {"no rate is left", onlyLegendary, {6, 1}, {{2, 1}}},
        {"nothing is left", onlyLegendary, {6, 1, 2}, {{1, 1}}},
    };
    constexpr int DRAWS = 5000;
    for (const Case& test : cases) {
        Collectible::OwnedCollection owned;
        for (const int id : test.Maxed) {
            owned.Add(id, 1);
            // Adds 99 levels to the first one for 0 fragments, which reaches the highest level,
            // 100.
            owned.Enhance(id, 99, 0);
        }
        // A fresh generator with a fixed seed makes the cases repeatable and independent of their
        // order.
        Engine::Random random{7};
        std::map<int, double> shares;
        for (int i = 0; i < DRAWS; ++i) {
            shares[Draw(ItemService().Config(), owned, test.Row, random)] += 1.0 / DRAWS;
        }
        // The count has to be compared before the loop below, because shares[id] would insert an
        // id that was never drawn.
        EXPECT_EQ(shares.size(), test.Shares.size()) << test.Name;
        for (const auto& [id, share] : test.Shares) {
            // For a share of 0.3, the standard deviation over 5000 draws is about 0.0065, so 0.02
            // leaves room for about three of them.
            EXPECT_NEAR(shares[id], share, 0.02) << test.Name << ", id " << id;
        }
    }
}

TEST_P(CollectibleTwins, ASummonOfTenIsPaidOnceAndUsesEachNewLevelsOdds) {
    Begin(R"({"level": 1, "numberRequire": 2, "rare": 1}, {"level": 2, "numberRequire": 5, "legendary": 1},
             {"level": 3, "numberRequire": 6, "rare": 1})");
    std::vector<int> announced;
    MessageExtension::Sub(Service().Kind().SummonedMessage, [&](int count) { announced.push_back(count); });

    // Ten cost 950, so 949 is one gem short, and a refused summon must not count towards the
    // level. Later 1049 leaves 99, one short of the 100 for a single summon.
    SetGems(949);
    EXPECT_EQ(Service().SummonTen().LogicCode, NOT_ENOUGH_RESOURCES);
    EXPECT_EQ(Service().GetSummonNumber(), 0);

    SetGems(1049);
    std::vector<int> drawn;
    for (const auto& reward : Service().SummonTen().rewards) {
        EXPECT_EQ(reward.ResourceType, GetParam());
        drawn.push_back(reward.ResourceId);
    }
    // The required numbers are running totals. Draws 1 and 2 use level 1, draws 3 to 5 use level 2
    // until the total is 5, and the rest use level 3. No row follows level 3, so reaching its 6
    // changes nothing. Entry 3 is drawn 2 + 5 = 7 times.
    EXPECT_THAT(drawn, ElementsAre(3, 3, 6, 6, 6, 3, 3, 3, 3, 3));
    EXPECT_EQ(Service().SummonOne().LogicCode, NOT_ENOUGH_RESOURCES);
    EXPECT_THAT(announced, ElementsAre(10));

    Boot();
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(Service().GetSummonLevel(), 3);
    EXPECT_EQ(Service().GetSummonNumberNeedToUpLevel(), -1);
    EXPECT_EQ(Service().Find(3)->Number, 7);
}

TEST_P(CollectibleTwins, AGapInTheSummonLevelsEndsTheTenButRefusesTheNextSummon) {
    Begin(R"({"level": 1, "numberRequire": 2, "rare": 1}, {"level": 3, "common": 1})");
    SetGems(1500);
    Service().SummonTen();
    // The total of 2 leads to level 2, which has no row, yet the remaining draws keep the rare
    // odds of level 1. Only the next summon is refused, and it costs nothing: 1500 - 950 = 550.
    EXPECT_EQ(Service().Find(3)->Number, 10);
    EXPECT_EQ(Service().SummonOne().LogicCode, GetParam() == ResourceType::item ? 17 : 62);
    EXPECT_EQ(Gems(), 550);
}

TEST_P(CollectibleTwins, AnEnhanceBuysEveryLevelThatTheFragmentsPayFor) {
    Begin();
    const bool isItem = GetParam() == ResourceType::item;
    EXPECT_EQ(Service().Enhance(1).LogicCode, isItem ? 15 : 60);
    EXPECT_THAT(Buffs(), IsEmpty());

    Grant(1, 1);
    EXPECT_EQ(Service().Enhance(1).LogicCode, NOT_ENOUGH_RESOURCES);
    EXPECT_THAT(Buffs(), ElementsAre(0.5f));

    // The first copy counts as a fragment too, making 13. One call spends 2 + 3 + 4 = 9 to reach
    // level 4 and leaves 4, one short of the next step. The buff grows by 0.25 a level: 0.5 + 3 *
    // 0.25 = 1.25.
    Grant(1, 12);
    EXPECT_TRUE(Service().CanEnhanceAny());
    EXPECT_EQ(Service().Enhance(1).LogicCode, SUCCESS);
    EXPECT_THAT(Buffs(), ElementsAre(1.25f));
    Boot();
    EXPECT_EQ(Service().Find(1)->Level, 4);
    EXPECT_EQ(Service().Find(1)->Number, 4);

    Grant(2, FRAGMENTS_TO_MAX + 20);
    Service().Enhance(2);
    EXPECT_EQ(Service().Find(2)->Level, 100);
    EXPECT_EQ(Service().Find(2)->Number, 20);
    EXPECT_EQ(Service().Enhance(2).LogicCode, isItem ? 16 : 61);
    // Entry 1 holds 4 of the 5 fragments it needs and entry 2 is at the top, so its 20 spare
    // fragments do not count.
    EXPECT_FALSE(Service().CanEnhanceAny());
}

TEST_P(CollectibleTwins, TheRarestComeFirstAndTheNewestAmongEquals) {
    Begin();
    for (const int id : {5, 2, 99, 6, 4, 1}) {
        Grant(id, 1);
    }
    Boot();
    std::vector<int> ids;
    for (const auto& record : Service().GetAllOwnedSorted()) {
        ids.push_back(record.Id);
    }
    // Epic 4 was granted after 5, and common 1 after 2, so each goes before the older one. The id
    // 99 has no row in the tables and sorts last.
    EXPECT_THAT(ids, ElementsAre(6, 4, 5, 1, 2, 99));
}

TEST_F(CollectibleRules, AReloadReplacesTheBuffsAlongWithTheCollection) {
    Begin();
    ItemService().OnEarnItem(1, 1);
    PetService().OnEarnPet(1, 1);
    ASSERT_THAT(Buffs(), ElementsAre(0.5f, 0.5f));

    auto& saves = Singleton::Of<SaveLoad::SaveLoadService>();
    const auto items = std::make_shared<Item::PlayerItemCollection>();
    items->AddItem(3, 1);
    // Writes to the saves behind the services, which keep their old collections until they reload.
    // Afterwards only the buff of item 3 may remain; the empty pet collection has to remove the
    // pet's buff as well.
    saves.GetSaveLoadHolder(Item::ItemService::COLLECTION_NAME).SaveOffline(items);
    saves.GetSaveLoadHolder(Pet::PetService::COLLECTION_NAME).SaveOffline(std::make_shared<Pet::PlayerPetCollection>());
    ItemService().ReloadPlayerCollection();
    PetService().ReloadPlayerCollection();
    EXPECT_THAT(Buffs(), ElementsAre(1.0f));
}

TEST_F(CollectibleRules, OnlyTheFirstEpicArmsTheReviewPrompt) {
    // The first summon draws a rare and moves to level 2, where the next two draw epics.
    Begin(R"({"level": 1, "numberRequire": 1, "rare": 1}, {"level": 2, "epic": 1})");
    SetGems(300);
    std::vector<bool> armed;
    for (int i = 0; i < 3; ++i) {
        ItemService().OnSummonOneItem();
        armed.push_back(PlayerService::InAppReviewService().CanShowInAppRating());
        // Showing the prompt disarms it, so each round reads only what its own summon did.
        PlayerService::InAppReviewService().OnShowModalRating();
    }
    EXPECT_THAT(armed, ElementsAre(false, true, false));
}

TEST_F(CollectibleRules, OnlyTheFirstPetIsFree) {
    Begin();
    SetGems(0);
    EXPECT_EQ(ItemService().OnSummonOneItem().LogicCode, NOT_ENOUGH_RESOURCES);
    EXPECT_EQ(PetService().OnSummonOnePet().LogicCode, SUCCESS);
    SetGems(130);
    EXPECT_EQ(PetService().OnSummonOnePet().LogicCode, SUCCESS);
    EXPECT_EQ(Gems(), 30);
}

TEST_F(CollectibleRules, TheRarestPetIsEquippedForThePlayerWhilePetsAreLocked) {
    Begin();
    // A pet of lower rarity does not displace an epic. Between the epics, 5 is equipped when it
    // has just been earned, and 4 again once 3 follows.
    const std::pair<int, int> earnedAndEquipped[] = {{1, 1}, {4, 4}, {2, 4}, {5, 5}, {3, 4}, {6, 6}};
    EXPECT_EQ(PetService().OnEquipPet(1).LogicCode, Base::LogicCode::PET_NOT_OWNED);
    EXPECT_FALSE(PetService().IsHavePetEquipped());
    for (const auto& [earned, equipped] : earnedAndEquipped) {
        PetService().OnEarnPet(earned, 1);
        EXPECT_EQ(PetService().GetPetEquippingId(), equipped) << "after earning " << earned;
    }
    Boot();
    EXPECT_EQ(PetService().GetPetEquippingId(), 6);
}

TEST_F(CollectibleRules, TheCloudFilesARecordUnderItsOwnIdAndKnowsNothingOfTheFirstEpic) {
    Pet::PlayerPetCollection pets;
    pets.AddPet(4, 3);
    pets.PetEquippingId = 4;
    pets.SummonFirstEpicOrBetter = true;
    Platform::ValueMap document = pets.Serialize();
    Platform::ValueMap misfiled;
    // Files the record of pet 4 under the key 9. Loading must go by the id inside the record, so
    // pet 4 is owned and pet 9 is not.
    misfiled.Set("9", *document.Find("pet_owned")->As<Platform::ValueMap>().Find("4"));
    document.Set("pet_owned", misfiled);

    Pet::PlayerPetCollection loaded;
    loaded.Deserialize(document);
    EXPECT_EQ(loaded.GetPetNumber(4), 3);
    EXPECT_FALSE(loaded.IsPetOwned(9));
    EXPECT_EQ(loaded.PetEquippingId, 4);
    EXPECT_FALSE(loaded.SummonFirstEpicOrBetter);
}

}  // namespace
