/*
 * Builds a late save through the game's own services and cheats rather than by writing files. It
 * takes three runs on one data folder: the first gives money, progress and belongings, the second
 * finishes the tutorials and saves every collection, the third signs in and waits for the upload.
 * Between draws from the game's own generator, so both the seed and the order of the calls decide
 * the outcome.
 */
#include "monkey/LateSave.h"

#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Booster/BoosterConfigData.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MainQuest/MainQuestConfigData.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "monkey/Tester.h"

namespace Monkey {
namespace {

using LoadResourceService::LoadCsv;
using Money::MoneyType;

/// Often the last, where things tend to go wrong.
int Between(int first, int last) {
    // Range leaves out its upper end, hence last + 1. Between(1, 6) gives 6 at once in one case of
    // three and otherwise 1 to 6 alike, so 6 comes in four cases of nine.
    Engine::Random& random = Engine::App().Random();
    return random.Range(0, 3) == 0 ? last : random.Range(first, last + 1);
}

void AdvanceCampaign() {
    using CampaignConstant::MAX_AGE;
    auto& campaign = PlayerService::CampaignService();
    const int age = Between(3, MAX_AGE);
    campaign.OnCheatAllyAge(age);
    // The enemy stays within one age of the player, and never beyond MAX_AGE.
    campaign.OnCheatEnemyAge(Between(age - 1, std::min(age + 1, MAX_AGE)));
    for (int round = 0; round < 8; ++round) {
        campaign.OnEnterCampaign();
        campaign.OnUpgradeFoodProductionLevel();
        campaign.OnUpgradeTowerHealthLevel();
    }
    campaign.OnUnlockNewCharacter(campaign.GetCurrentThirdCharacterFullId());

    const auto dungeons = LoadCsv<Dungeon::DungeonConfigData>();
    for (const auto type : Engine::EnumValues<Dungeon::DungeonType>()) {
        // The lower maximum serves both types: with 20 and 15, neither goes beyond 15.
        const int last = std::min(dungeons->GetGemDungeonMaxLevel(), dungeons->GetBossDungeonMaxLevel());
        PlayerService::DungeonService().CheatDungeonLevel(type, Between(1, last));
    }
    const int lastQuest = LoadCsv<MainQuest::MainQuestConfigData>()->GetMaxMainQuestId();
    // Goes one past the last quest: with 30 quests the range is 10 to 31.
    PlayerService::MainQuestService().OnCheatQuest(Between(lastQuest / 3, lastQuest + 1));
}

void Collect() {
    for (int round = Between(1, 6); round > 0; --round) {
        PlayerService::ItemService().SummonTen();
        PlayerService::PetService().SummonTen();
    }
    // `front` needs an owned pet, which is why at least one round of summoning comes first.
    PlayerService::PetService().OnEquipPet(PlayerService::PetService().GetAllOwned().front().Id);
    PlayerService::BoosterService().OnReceiveBooster(LoadCsv<Booster::BoosterConfigData>()->GetAllBuffIds().front());

    auto& shop = PlayerService::ShopService();
    shop.OnPurchaseGoldBuff(1);
    for (const auto& [product, pack] : shop.GetShopPackData()) {
        // Between(0, 1) gives 0 in one case of three, so about a third of the packs are bought. As
        // long as the shop reports no purchase at all, the second test buys regardless.
        if (Between(0, 1) == 0 || !shop.IsHavePurchasedAnyProduct()) {
            shop.OnPurchaseShopPack(product);
        }
    }
}

void FinishTutorials() {
    using enum MessagePubSub::TutorialMessageId;
    constexpr int MOST_STEPS = 10;
    for (const auto tutorial : Engine::EnumValues<Tutorial::TutorialFeatureType>()) {
        for (int step = 0; step < MOST_STEPS; ++step) {
            MessageExtension::Pub(tutorial_finish_main_step, tutorial);
        }
    }
}

}  // namespace

void MakeLateSave(const Drive::Options& options) {
    Tester tester(options);
    tester.Start();
    auto& money = PlayerService::MoneyService();
    money.AddMoney(MoneyType::gold, {Resource::UnitType::E, 500});
    money.AddMoney(MoneyType::gem, 200'000);
    money.AddMoney(MoneyType::gem_dungeon_key, 5);
    money.AddMoney(MoneyType::boss_dungeon_key, 5);
    AdvanceCampaign();
    Collect();

    // The features, and their tutorials with them, open at the next start.
    tester.Start();
    FinishTutorials();
    // ListDamages demands a file and a document for every collection, also for those that nothing
    // above has touched.
    for (Player::PlayerServiceBase* service : PlayerService::AllServices()) {
        service->SavePlayerCollection();
    }

    tester.Start();
    // Started before the sheet is filled in and awaited after it, so the handle has to be kept.
    const auto binding = PlayerService::AuthService().SignInAndBindingGoogle();
    tester.Game().Type("sign_in_sheet/accountInput", "ada");
    tester.Tap("sign_in_sheet/continueBtn");
    tester.WaitUntil("the upload", [&] { return binding.IsDone(); });
    tester.Quit();
}

}  // namespace Monkey
