/*
 * Follows items and pets from the summon through enhancing and equipping to their effect in
 * battle, mostly by tapping through the real screens. Tests write their own tables first if they
 * need fixed numbers, then call Begin(), which sets the feature locks, starts the game and grants
 * gems. Items and pets are also handed out directly through the services, and the expected texts,
 * notification dots and unit stats follow from those amounts. Further tests cover lending a pet,
 * drawing it without delay, the previews of rewards and the look of the screens.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Pet/UI/ScreenPet.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/BattleTest.h"
#include "Support/CollectibleTables.h"

#include <fmt/format.h>

namespace {

using Character::StatType;
using PlayerService::ItemService;
using PlayerService::PetService;
using Resource::ResourceType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* NOTHING_LOCKED = R"({"features": []})";
// No test here gets to quest 999, so pets stay locked for the whole test.
constexpr const char* PETS_LOCKED =
    R"({"features": [{"featureType": "pet", "conditions": [{"unlockCondition": "quest", "conditionValue": 999}]}]})";

class ItemsAndPets : public Testing::BattleTest {
protected:
    /// A first soldier of 10 attack and 30 health, a heavy one of 200 and 100, and no enemy for a long while.
    void WriteSmallTables() {
        // Level 1 yields only rare things and needs 11 summons. Ten show as 10/11; the eleventh
        // reaches level 2, the last in the table, and the counter reads Max.
        Testing::WriteCollectibleTables(assets, R"({"level": 1, "numberRequire": 11, "rare": 1},
                                                   {"level": 2, "legendary": 1})");
        assets.Write("Campaign.CampaignConfigData.json", R"({
          "waves": [{"waveId": 1, "delayTime": 900, "characterId": 1, "number": 1}],
          "foodProduction": [{"ageId": 101, "baseValue": 1}], "towerHealth": [{"ageId": 101, "baseValue": 100}]})");
        assets.Write("Character.CharacterDataConfig.json", R"({"characterStats": [
            {"characterId": 10101, "stats": [{"statType": "attack", "allyStat": 10}, {"statType": "health", "allyStat": 30}]},
            {"characterId": 10103, "stats": [{"statType": "attack", "allyStat": 200}, {"statType": "health", "allyStat": 100}]}],
          "towerStats": [{"ageId": 101, "stats": [{"statType": "health", "enemyStat": 900}]}]})");
    }

    // Starts the game, so a test that needs other tables has to write them before calling this.
    void Begin(const char* locks = NOTHING_LOCKED) {
        assets.Write("UnlockFeature.UnlockFeatureConfigData.json", locks);
        Start();
        PlayerService::MoneyService().CheatSetMoney(Money::MoneyType::gem, {Resource::UnitType::normal, 2100});
    }

    void Open(const std::string& button, const std::string& screen) {
        Tap(button);
        WaitForScreen(screen);
        game->Wait(0.8);
    }

    void OpenDialog(const std::string& button, const std::string& dialog) {
        Tap(button);
        WaitForModal(dialog);
        Inspect(dialog);
    }

    // Also closes the rewards dialog, so the screen below can be tapped again.
    void Summon(const std::string& button) {
        OpenDialog(button, "modal_show_rewards");
        Tap("modal_show_rewards/closeBtn");
    }

    // Reads the current stats, bonuses included, and rounds them so that they compare as whole
    // numbers.
    static std::pair<long, long> AttackAndHealth(const Character::CharacterBridge& unit) {
        const auto stat = [&](StatType type) {
            return std::lround(unit.CharacterStatsBridge()->GetCurrentStat(type).GetValueInDouble());
        };
        return {stat(StatType::attack), stat(StatType::health)};
    }
};

TEST_F(ItemsAndPets, WhatIsSummonedEnhancedAndEquippedCountsOnceInTheNextBattle) {
    WriteSmallTables();
    Begin();
    // Two of a kind are what the first enhancement costs, as the texts ending in /2 show. One item
    // and one pet can thus be raised once.
    ItemService().OnEarnItem(1, 2);
    PetService().OnEarnPet(4, 2);

    Open("buffFunctionBtn", "screen_items");
    Summon("summonX10Btn");
    EXPECT_EQ(game->TextOf("summonNumberTxt"), "10/11");
    EXPECT_EQ(game->TextOf("itemElementSample/fragmentTxt"), "10/2") << "the rare item comes first";
    // Item 1 stands in the second cell, behind the summoned rare one.
    OpenDialog("itemElementSample#2/clickBtn", "modal_item_detail");
    Tap("enhanceBtn");
    // The first level gives 50%, so 75% is the effect of the second. Its two fragments are used
    // up, which closes the button and removes the mark from the cell.
    EXPECT_EQ(game->TextOf("effectsTxt"), "- Troop attack +75%\n");
    EXPECT_FALSE(game->CanTap("enhanceBtn"));
    Tap("modal_item_detail/closeBtn");
    EXPECT_EQ(game->TextOf("itemElementSample#2/levelTxt"), "Lv 2");
    EXPECT_FALSE(Shows("itemElementSample#2/notiGo"));
    Summon("summonX1Btn");
    EXPECT_EQ(game->TextOf("summonNumberTxt"), "Max");

    Open("petBtn", "screen_pets");
    EXPECT_EQ(game->TextOf("attackValueTxt"), "--") << "once pets are unlocked, none is equipped for the player";
    Tap("petElementSample/clickBtn");
    Tap("enhanceBtn");
    Tap("equipBtn");
    EXPECT_EQ(game->TextOf("attackValueTxt"), "75%");
    EXPECT_EQ(game->TextOf("healthValueTxt"), "60%");
    EXPECT_TRUE(Shows("petElementSample/equippedObj") && !Shows("equipBtn") && !Shows("enhanceBtn"));

    Open("mainBtn", "screen_main_menu");
    Fight();
    SendSoldier();
    Tap("petSpawnBtn/spawnBtn");
    // The second tap must call nobody: one ally was there, the soldier and one pet make three.
    Tap("petSpawnBtn/spawnBtn");
    ASSERT_THAT(Living(Side::ally), SizeIs(3));
    Character::CharacterBridge& pet = *Living(Side::ally)[2];
    // The bonuses held at this point add up to 100% of health, which turns the soldier's 30 into
    // 60.
    EXPECT_EQ(AttackAndHealth(*Living(Side::ally)[1]).second, 30 * 2);
    EXPECT_EQ(AttackAndHealth(pet).second, 120);

    // With pet 1 the attack bonus is 125%; the wounded pet follows it and stays as wounded.
    Strike(pet, 60);
    // Pet 1 is only owned, not equipped, and still adds to the attack of units already on the
    // field.
    PetService().OnEarnPet(1, 1);
    // 200 * 2.25 * 0.75 is 337.5, which lround takes up to 338. Health stays at 120, so the 60
    // struck off leave exactly half.
    EXPECT_EQ(AttackAndHealth(pet), (std::pair{std::lround(200 * 2.25 * 0.75), 120L}));
    EXPECT_FLOAT_EQ(pet.CharacterStatsBridge()->GetCurrentHealthPercent(), 0.5f);
    game->Wait(1.5);
    Inspect("battle_pet");
    // Nobody strikes the tower for the allies here; they have to finish the battle themselves,
    // with no enemy due before 900 s.
    WaitForModal("modal_campaign_result", 20);
}

TEST_F(ItemsAndPets, TheDotsLeadToWhatCanBeEnhancedAndGoWithIt) {
    WriteSmallTables();
    Begin();
    // Lists which of the three buttons carry a dot at the moment, in the order given here.
    const auto dots = [this] {
        std::vector<std::string> buttons{"buffFunctionBtn", "itemBtn", "petBtn"};
        std::erase_if(buttons, [this](const auto& button) { return !Shows(button + "/normalNotificationObject"); });
        return buttons;
    };
    Open("buffFunctionBtn", "screen_items");
    EXPECT_THAT(dots(), IsEmpty());
    ItemService().OnEarnItem(1, 2);
    // The item was granted behind the open screen's back, so the test leaves and returns before it
    // looks at the dots.
    Open("mainBtn", "screen_main_menu");
    Open("buffFunctionBtn", "screen_items");
    EXPECT_THAT(dots(), ElementsAre("buffFunctionBtn", "itemBtn"));

    PetService().OnEarnPet(4, 2);
    OpenDialog("itemElementSample/clickBtn", "modal_item_detail");
    Tap("enhanceBtn");
    Tap("modal_item_detail/closeBtn");
    // The outer button answers for items and pets together: the item's dot is gone, but the pet
    // keeps the outer one lit.
    EXPECT_THAT(dots(), ElementsAre("buffFunctionBtn", "petBtn"));

    Open("petBtn", "screen_pets");
    Tap("petElementSample/clickBtn");
    Tap("enhanceBtn");
    EXPECT_THAT(dots(), IsEmpty());
}

TEST_F(ItemsAndPets, ASummonShowsAtOnceWhatItMadeEnhanceable) {
    // Only epic things can be drawn, the kind that number 4 belongs to among the pets and that
    // this test needs among the items.
    Testing::WriteCollectibleTables(assets, R"({"level": 1, "epic": 1})");
    Begin();
    // One fragment each is one short of an enhancement, so no dot may show before the summon.
    ItemService().OnEarnItem(4, 1);
    PetService().OnEarnPet(4, 1);
    const auto dotted = [this](const std::string& button) { return Shows(button + "/normalNotificationObject"); };

    Open("buffFunctionBtn", "screen_items");
    ASSERT_FALSE(dotted("buffFunctionBtn") || dotted("itemBtn"));
    Summon("summonX10Btn");
    // Makes sure that the draw did bring item 4; without it the dots checked next would have no
    // reason to show.
    ASSERT_TRUE(ItemService().CanEnhance(4));
    EXPECT_TRUE(dotted("buffFunctionBtn") && dotted("itemBtn") && Shows("itemElementSample/notiGo"));

    Open("petBtn", "screen_pets");
    Tap("petElementSample/clickBtn");
    EXPECT_EQ(game->TextOf("petShowingDetail/fragmentTxt"), "1/2");
    Summon("screen_pets/summonX10Btn");
    ASSERT_TRUE(PetService().CanEnhance(4));
    // The total is asked of the service, as the test does not fix how many of the ten are pet 4.
    // What matters is that the open detail follows at once.
    EXPECT_EQ(game->TextOf("petShowingDetail/fragmentTxt"), fmt::format("{}/2", PetService().Find(4)->Number));
    EXPECT_TRUE(Shows("petShowingDetail/enhanceBtn") && dotted("petBtn"));
}

TEST_F(ItemsAndPets, APlayerWithoutPetsIsLentAnEpicOneFirstForFreeAndThenForAnAd) {
    WriteSmallTables();
    Begin(PETS_LOCKED);
    // Two campaign entries are counted without playing them. The first real battle still makes no
    // offer, the one after it does.
    PlayerService::CampaignService().OnEnterCampaign();
    PlayerService::CampaignService().OnEnterCampaign();
    Fight();
    EXPECT_FALSE(Shows("petSpawnAdBtn") || Shows("petSpawnBtn"));
    QuitBattle();

    Fight();
    EXPECT_TRUE(Shows("screen_campaign/tutorialHand"));
    Inspect("battle_pet_offer");
    Tap("spawnAdBtn");
    // The free pet comes with the tap itself: the ally already there and the pet make two.
    EXPECT_THAT(Living(Side::ally), SizeIs(2));
    EXPECT_FALSE(Shows("petSpawnAdBtn") || Shows("screen_campaign/tutorialHand"));
    QuitBattle();

    Fight();
    Inspect("battle_pet_for_ad");
    Tap("spawnAdBtn");
    game->Wait(1);
    // Closing the ad after a second earns nothing, so the lone ally stays alone. The button has to
    // become usable again for a second try.
    Tap("rewarded_ad/closeBtn");
    game->Wait(1);
    EXPECT_THAT(Living(Side::ally), SizeIs(1));
    WaitUntil([&] { return game->CanTap("spawnAdBtn"); });
    Tap("spawnAdBtn");
    // This time the ad is left to run to its end, and the pet arrives after it.
    WaitUntil([] { return Living(Side::ally).size() == 2; });
    // The pet is lent for the battle and never enters the collection.
    EXPECT_THAT(PetService().GetAllOwnedPets(), IsEmpty());
}

TEST_F(ItemsAndPets, ThePetIsRasterisedBeforeItIsCalled) {
    Begin(PETS_LOCKED);
    PetService().OnEarnPet(3, 1);
    Engine::Renderer& renderer = Engine::App().Renderer();
    renderer.Draw(0.5f);
    Fight();
    // What the battle warmed is on its way; a complete picture waits for it.
    renderer.DrawComplete(0.5f);
    // Empties the list of pending uploads, so that whatever is counted later was caused by calling
    // the pet.
    renderer.Pages().TakeUploads();

    MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_pet, 3);
    renderer.Draw(0.5f);
    // Zero uploads mean that the pet's pictures were ready before the call; one rasterised only
    // now would show up here.
    EXPECT_EQ(renderer.Pages().TakeUploads().size(), 0u);
}

TEST_F(ItemsAndPets, TheScreensHoldNothingAFewThingsAndTheWholeCatalogue) {
    Begin();
    // Starts at the main menu and ends on the pet screen, so the menu has to be opened again
    // before another visit.
    const auto visit = [&](const std::string& state) {
        Open("buffFunctionBtn", "screen_items");
        Inspect("items_" + state);
        EXPECT_EQ(Shows("screen_items/emptyObj"), state == "empty");
        OpenDialog("screen_items/infoBtn", "modal_item_total_buffs");
        Inspect("item_buffs_" + state);
        Tap("modal_item_total_buffs/closeBtn");
        Open("petBtn", "screen_pets");
        Inspect("pets_" + state);
        EXPECT_EQ(Shows("screen_pets/emptyObj"), state == "empty");
    };
    visit("empty");
    // The first summon of a pet is free; once it is used the price reads 100.
    EXPECT_EQ(game->TextOf("summonX1Btn/costTxt"), "0");
    OpenDialog("screen_pets/rateBtn", "modal_pet_rate");
    Tap("btnClose");
    Summon("screen_pets/summonX1Btn");
    EXPECT_EQ(game->TextOf("summonX1Btn/costTxt"), "100");

    auto* screen = Engine::App().Scene().FindByType<Pet::ScreenPet>();
    // Keeps the running task, so that its result can be read after 0.3 s. True is expected because
    // the summon has just put a pet on the screen.
    const auto pointing = screen->ShowTutorialHandAtPetElement();
    game->Wait(0.3);
    EXPECT_TRUE(pointing.Result());
    Inspect("pets_hand");
    screen->HideTutorialHand();

    ItemService().OnSummonTenItem();
    // The last pet of the catalogue has to be owned before it can be equipped, hence this order.
    PetService().OnEarnPet(PetService().GetPetConfigData().GetAllPets().back(), 5);
    PetService().OnEquipPet(PetService().GetPetConfigData().GetAllPets().back());
    Open("mainBtn", "screen_main_menu");
    visit("few");

    // Items and pets share a base class, so one loop fills both collections.
    for (Collectible::CollectibleService* service :
         std::initializer_list<Collectible::CollectibleService*>{&ItemService(), &PetService()}) {
        for (const int id : service->Config().GetAllIds()) {
            // Whole-number division gives 1, 4 and 10 for the ids 1, 2 and 3, so no two ids start
            // with the same amount. The id % 12 pieces come after Enhance(), which therefore
            // cannot use them up: id 5 keeps 5 of them, id 12 none.
            service->Earn(id, 6 * id * id / 5);
            service->Enhance(id);
            service->Earn(id, id % 12);
        }
    }
    PetService().OnEquipPet(1);
    Open("mainBtn", "screen_main_menu");
    visit("all");
    // Cells are counted from 1, as in the names with #2 and #3 elsewhere.
    for (std::size_t cell = 1; cell <= PetService().GetAllOwnedPets().size(); ++cell) {
        Tap(fmt::format("petElementSample#{}/clickBtn", cell));
        Inspect(fmt::format("pet_{}", cell));
    }
    OpenDialog("screen_pets/infoBtn", "modal_pet_total_buffs");
    Tap("modal_pet_total_buffs/closeBtn");
    Open("itemBtn", "screen_items");
    OpenDialog("screen_items/rateBtn", "modal_item_rate");
    Tap("btnClose");
    OpenDialog("itemElementSample/clickBtn", "modal_item_detail");
    Inspect("item_best");
}

TEST_F(ItemsAndPets, EveryPetOfTheCatalogueStrikesInBattle) {
    Begin();
    Fight();
    for (const int id : PetService().GetPetConfigData().GetAllPets()) {
        // The message calls a pet by its id, whether the player owns it or not, so the loop can go
        // through the catalogue. The newest ally is the last in the list.
        MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_pet, id);
        Character::CharacterBridge& pet = *Living(Side::ally).back();
        Character::CharacterBridge& tower = Tower(Side::enemy);
        // Puts the pet 3 units to the left of the tower, which saves the walk across the field and
        // lets 3 s suffice for a blow.
        pet.Node().SetWorldPosition(tower.GetCharacterPosition() - Engine::Vec2{3, 0});
        WaitUntil([&] { return tower.CharacterStatsBridge()->GetCurrentHealthPercent() < 1; }, 3);
        // The tower has to be full again and the pet gone before the next round, or damage from
        // this pet would pass for a blow of the next one.
        tower.CharacterStatsBridge()->ChangeHealthByPercent(1);
        pet.DeSpawnCharacter();
    }
}

TEST_F(ItemsAndPets, ARewardIsPreviewedAtItsFirstLevelIfItIsAnItemOrAPet) {
    WriteSmallTables();
    Begin();
    ItemService().OnEarnItem(1, 20);
    // The player's own item 1 is now above its first level. The preview must still show +50% and
    // 0/2, so it cannot be reading the collection.
    ItemService().OnEnhanceOneItem(1);
    UIService::ShowRewards({{ResourceType::money, 1, 5}, {ResourceType::item, 1, 1}, {ResourceType::pet, 4, 1}});
    WaitForModal("modal_show_rewards");
    Tap("itemRewardSample");
    // Tapping the money opens nothing: the rewards dialog remains the only one.
    EXPECT_THAT(game->Modals(), ElementsAre("modal_show_rewards"));

    OpenDialog("itemRewardSample#2", "modal_preview_item");
    EXPECT_EQ(game->TextOf("effectsTxt"), "- Troop attack +50%\n");
    EXPECT_EQ(game->TextOf("fragmentTxt"), "0/2");
    Tap("modal_preview_item/closeBtn");

    OpenDialog("itemRewardSample#3", "modal_preview_pet");
    EXPECT_EQ(game->TextOf("rarityTxt"), "Epic");
    EXPECT_EQ(game->TextOf("attackValueTxt"), "50%");
    Engine::AnimationState& figure = game->Require("petSpine").GetComponent<Engine::Skeleton>()->State();
    // The figure has to change from one idle animation to the other and back, each within 5 s, so
    // a preview stuck in a single one fails.
    for (const char* animation : {"idle_2", "idle", "idle_2"}) {
        WaitUntil([&] { return figure.Current(0)->Animation->Name == animation; }, 5);
    }
}

}  // namespace
