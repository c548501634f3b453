/*
 * Loads the config tables and checks that what their rows refer to exists, such as icons, ages,
 * soldier slots, boss levels and shop cards. The fixture holds the checks that several tests
 * share: one for a catalogue of collectibles and one for a list of rewards. The first test
 * compares the table files on disk with the classes that read them, and the others follow ids from
 * one table into another table or into the assets. Levels and steps are counted from 1 without a
 * gap, so a missing row in between fails as well.
 */
#include "Content/ContentTest.h"
#include "Scripts/Ads/AdsConfigData.h"
#include "Scripts/Booster/BoosterConfigData.h"
#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/DailyQuest/DailyQuestConfigData.h"
#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/GiftCode/GiftCodeConfigData.h"
#include "Scripts/Item/ItemDataConfig.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MainQuest/MainQuestConfigData.h"
#include "Scripts/Pet/PetConfigData.h"
#include "Scripts/Shop/ShopConfigData.h"
#include "Scripts/Tutorial/TutorialDataConfig.h"
#include "Scripts/UnlockFeature/UnlockFeatureConfigData.h"

#include <algorithm>

namespace {

using Resource::RarityType;
using Resource::ResourceType;
using testing::Contains;

class TableContentTest : public Testing::ContentTest {
protected:
    /// Gives the keys of the tables, having read each.
    template <class... Configs>
    static std::vector<std::string> Read() {
        (Table<Configs>(), ...);
        // A table's asset key has to equal the full type name of its class, which is what lets the
        // caller compare these names with the files.
        return {Engine::FullTypeName<Configs>()...};
    }

    // Serves items and pets alike, with type choosing where the icon is looked up. Effects are
    // asked for at level 1 only.
    static void ExpectCatalogue(const Collectible::Catalogue& catalogue, ResourceType type) {
        for (const int id : catalogue.GetAllIds()) {
            EXPECT_TRUE(LoadIconService::LoadIcon(type, id)) << id;
            EXPECT_FALSE(catalogue.GetEffects(id, 1).empty()) << id;
        }
        for (const auto rarity : Engine::EnumValues<RarityType>()) {
            // The rarity none may have no members, while each other one needs at least one id.
            EXPECT_TRUE(rarity == RarityType::none || !catalogue.GetIdsOfRarity(rarity).empty());
        }
        for (int level = 1; level <= catalogue.GetMaxSummonLevel(); ++level) {
            EXPECT_TRUE(catalogue.GetSummonConfig(level)) << level;
        }
    }

    // An empty list fails too, so an offer that grants nothing is reported.
    static void ExpectRewards(const std::vector<Resource::ResourceItem>& rewards) {
        EXPECT_FALSE(rewards.empty());
        for (const auto& reward : rewards) {
            // Only the items, pets and currencies that exist have an icon.
            EXPECT_TRUE(LoadIconService::LoadIcon(reward.ResourceType, reward.ResourceId)) << reward.ResourceId;
            // An icon is not enough for a gold buff: its id must also lead to an effect in the
            // shop table.
            if (reward.ResourceType == ResourceType::buff_gold) {
                EXPECT_TRUE(Table<Shop::ShopConfigData>().TryGetEffectDataFromBuffGold(reward.ResourceId));
            }
        }
    }
};

TEST_F(TableContentTest, EveryTableFitsItsClass) {
    std::vector<std::string> files;
    for (const auto& [key, file] : Engine::App().Assets().Files()) {
        // Looks at the direct parent folder only: tables/a.json counts, tables/old/a.json does
        // not.
        if (file.parent_path().filename() == "tables") {
            files.push_back(key);
        }
    }
    // A new table class has to be added to this list, or its file is left over in the comparison
    // below.
    const auto read =
        Read<Ads::AdsConfigData, Booster::BoosterConfigData, Campaign::CampaignConfigData,
             Character::CharacterDataConfig, DailyQuest::DailyQuestConfigData, Dungeon::DungeonConfigData,
             GiftCode::GiftCodeConfigData, Item::ItemDataConfig, MainQuest::MainQuestConfigData, Pet::PetConfigData,
             Shop::ShopConfigData, Tutorial::TutorialDataConfig, UnlockFeature::UnlockFeatureConfigData>();
    // Works both ways: a file without a class fails, and so does a class without a file.
    EXPECT_THAT(files, testing::UnorderedElementsAreArray(read));
}

TEST_F(TableContentTest, EveryRarityHasItsFramesAndCollectiblesWithIconsAndEffects) {
    ExpectCatalogue(Table<Item::ItemDataConfig>(), ResourceType::item);
    ExpectCatalogue(Table<Pet::PetConfigData>(), ResourceType::pet);
    // Here none is not skipped, so it needs a holder and a panel as well.
    for (const auto rarity : Engine::EnumValues<RarityType>()) {
        EXPECT_TRUE(LoadIconService::LoadHolderRarity(rarity)) << Engine::EnumName(rarity);
        EXPECT_TRUE(LoadIconService::LoadPanelRarity(rarity)) << Engine::EnumName(rarity);
    }
}

TEST_F(TableContentTest, EveryCampaignWaveSendsSoldiersThatExist) {
    const auto& campaign = Table<Campaign::CampaignConfigData>();
    for (const auto* waves : {&campaign.spawnDataMap, &campaign.spawnLoopDataMap}) {
        for (const auto& [id, wave] : *waves) {
            // A wave names a slot, not the id of one age's soldier, so the row fits whichever age
            // is being fought.
            EXPECT_THAT(SLOTS, Contains(wave.characterId)) << id;
        }
    }
}

TEST_F(TableContentTest, EveryDungeonLevelPaysGemsAndSendsUnitsThatExist) {
    const auto& dungeons = Table<Dungeon::DungeonConfigData>();
    // The result dialogs show a gem beside the amount.
    const auto paysGems = [](const std::optional<Resource::ResourceItem>& reward) {
        // A missing reward is an empty optional, and the first operand stops before it would be
        // dereferenced.
        return reward && reward->ResourceType == ResourceType::money &&
               reward->ResourceId == static_cast<int>(Money::MoneyType::gem);
    };
    for (int level = 1; level <= dungeons.GetGemDungeonMaxLevel(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(paysGems(dungeons.GetGemDungeonLevelReward(level)));
        // A gap in the levels makes at throw, which fails the test at the traced level.
        const auto& row = dungeons.gemDungeonConfigMap.at(level);
        EXPECT_THAT(AgeIds(), Contains(row.allyAgeId));
        EXPECT_THAT(AgeIds(), Contains(row.enemyAgeId));
        for (const auto& wave : row.spawnData) {
            EXPECT_THAT(SLOTS, Contains(wave.characterId));
        }
    }
    const auto& bosses = Table<Character::CharacterDataConfig>().bossStatsMap;
    for (int level = 1; level <= dungeons.GetBossDungeonMaxLevel(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(paysGems(dungeons.GetBossDungeonLevelReward(level)));
        for (const auto& boss : dungeons.bossDungeonConfigMap.at(level).levelCampaignConfigs) {
            // An unknown boss throws from at, while a known boss without stats for this level
            // fails the expectation.
            EXPECT_TRUE(bosses.at(boss.characterId).levelStatMap.contains(boss.characterLevel));
        }
    }
}

TEST_F(TableContentTest, EveryOfferHasItsCardAndGrantsThingsThatExist) {
    const auto& shop = Table<Shop::ShopConfigData>();
    // Generic because the maps hold different offer classes; each of them only has to provide
    // GetRewards.
    const auto expectOffers = [](const auto& offers) {
        for (const auto& [id, offer] : offers) {
            // The reward check prints no more than the reward's id, so the trace has to name the
            // offer.
            SCOPED_TRACE(id);
            ExpectRewards(offer.GetRewards());
        }
    };
    expectOffers(shop.shopPackData);
    expectOffers(shop.shopSpecialData);
    expectOffers(shop.shopGoldBuffData);
    ExpectRewards(shop.GetFirstPurchaseRewards());
    for (const auto& [id, pack] : shop.shopPackData) {
        // The perks have cards of their own classes.
        if (pack.packType == Shop::PackType::none || pack.packType == Shop::PackType::dungeon_key) {
            // The card is found by the pack's name, so renaming a pack means renaming its asset
            // too.
            EXPECT_TRUE(Engine::App().Assets().Contains("shop_pack_" + pack.name)) << id;
        }
    }
    for (const auto& [id, pack] : shop.shopSpecialData) {
        EXPECT_TRUE(Engine::App().Assets().Contains("shop_special_pack_" + pack.name)) << id;
    }
    // Gem offers are checked by the icon that their row names; their rewards are not looked at
    // here.
    for (const auto& [id, gems] : shop.shopGemData) {
        EXPECT_TRUE(LoadIconService::LoadShopGemElementIcon(gems.icon)) << id;
    }
}

TEST_F(TableContentTest, EveryTutorialCanOpenAndEachOfItsStepsHasOneMainSubStep) {
    const auto& config = Table<Tutorial::TutorialDataConfig>();
    for (const auto tutorial : Engine::EnumValues<Tutorial::TutorialFeatureType>()) {
        SCOPED_TRACE(Engine::EnumName(tutorial));
        EXPECT_TRUE(config.unlockConditions.contains(tutorial));
        // Step 1 is asked for even if the tutorial reports 0 as its last step; with 3 as the last,
        // steps 1, 2 and 3 are checked.
        for (int id = 1; id <= std::max(1, config.GetLastStepOfTutorial(tutorial)); ++id) {
            const auto* step = config.TryGetTutorialOfStep(tutorial, id);
            // Ends the whole test, the remaining tutorials included, because step is dereferenced
            // next.
            ASSERT_TRUE(step) << id;
            // Both none and two fail: exactly one part of a step may carry the finishing mark.
            EXPECT_EQ(std::ranges::count(step->tutorialData, true, &Tutorial::TutorialData::finishStep), 1) << id;
        }
    }
}

}  // namespace
