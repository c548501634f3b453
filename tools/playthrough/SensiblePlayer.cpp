#include "playthrough/SensiblePlayer.h"

#include "Engine/Core/LogBook.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Collectible/UI/CollectibleElement.h"
#include "Scripts/DailyQuest/DailyQuestConfigData.h"
#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MainQuest/MainQuestConfigData.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "common/Singleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Playthrough {
namespace {

using CampaignConstant::MAX_AGE;
using Dungeon::DungeonType;
using Money::MoneyType;
using PlayerService::CampaignService;
using Quest::QuestType;
using UnlockFeature::FeatureType;

/// An age that takes this long will never end.
constexpr double STUCK_SECONDS = 2 * 3600;
/// A soldier is saved for once it costs no more than this many food upgrades.
constexpr double SOLDIER_WORTH = 4;
/// The tower is upgraded while that costs no more than this share of a food upgrade.
constexpr double TOWER_WORTH = 0.4;
/// With the age's enemy beaten, an upgrade may cost this share of the evolution.
constexpr double SMALL_CHANGE = 0.04;
/// After so many battles without a purchase the player stops saving, and buys an upgrade if there is gold for one.
constexpr int PATIENCE_BATTLES = 4;
/// An enemy that has been beaten must pay this many times as well as the next one, to be worth fighting again.
constexpr double FARMING_WORTH = 1.5;
constexpr int ITEMS_PER_PET = 3;
constexpr int DUNGEON_REST_BATTLES = 10;

double Balance(MoneyType type) {
    return PlayerService::MoneyService().GetMoney(type).GetValueInDouble();
}

bool IsOpen(FeatureType feature) {
    return Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(feature);
}

/// The goal of the main quest; none once the chain is finished.
std::optional<Quest::QuestData> Goal() {
    const auto* row = LoadResourceService::LoadCsv<MainQuest::MainQuestConfigData>()->GetMainQuestData(
        PlayerService::MainQuestService().GetCurrentMainQuest().QuestId);
    return row ? std::optional{row->questData} : std::nullopt;
}

bool IsAsked(QuestType type) {
    const auto goal = Goal();
    return goal && goal->questType == type;
}

int SoldierId(int slot) {
    return CampaignHelper::GetCharacterId(CampaignService().GetCurrentAgeFullId(), slot);
}

struct Purchase {
    std::string Button;
    Resource::BigNumber Cost;
};

Purchase FoodUpgrade() {
    return {"foodEnhanceBtn", CampaignService().GetCurrentFoodCost()};
}

Purchase TowerUpgrade() {
    return {"towerEnhanceBtn", CampaignService().GetCurrentTowerHealthCost()};
}

bool CanAfford(const Purchase& purchase) {
    return PlayerService::MoneyService().IsHaveEnoughMoney(MoneyType::gold, purchase.Cost);
}

/// Whether the last battle against the enemy of that age was won.
bool IsEnemyBeaten(const AgeRecord& age) {
    const auto battles = age.Battles | std::views::reverse;
    const auto last = std::ranges::find(battles, age.Age, &CampaignBattle::EnemyAge);
    return age.Age < MAX_AGE && last != battles.end() && last->IsWon;
}

/// What the player's gold is being saved for.
Purchase NextPurchase(bool isEnemyBeaten) {
    const auto& campaign = CampaignService();
    Purchase food = FoodUpgrade();
    Purchase tower = TowerUpgrade();
    if (IsAsked(QuestType::enhance_food)) {
        return food;
    }
    if (IsAsked(QuestType::enhance_health)) {
        return tower;
    }
    for (const int slot : {2, 3}) {
        if (campaign.IsCharacterUnlocked(SoldierId(slot))) {
            continue;
        }
        const Purchase soldier{fmt::format("slot{}/unlockBtn", slot), campaign.GetCharacterUnlockCost(SoldierId(slot))};
        if (isEnemyBeaten || soldier.Cost / food.Cost <= SOLDIER_WORTH) {
            return soldier;
        }
    }
    const Purchase& upgrade = tower.Cost / food.Cost <= TOWER_WORTH ? tower : food;
    if (!isEnemyBeaten) {
        return upgrade;
    }
    const Purchase evolution{"evolveBtn", campaign.GetAgeUnlockCost(campaign.GetCurrentAgeFullId() + 1)};
    return upgrade.Cost / evolution.Cost <= SMALL_CHANGE ? upgrade : evolution;
}

void ThrowOnLoggedError() {
    for (const auto level : {Engine::LogLevel::exception, Engine::LogLevel::error}) {
        if (const auto& messages = Engine::App().Logs().Messages(level); !messages.empty()) {
            throw Drive::Failure(fmt::format("the game logged an {}: {}", Engine::EnumName(level), messages.front()));
        }
    }
}

}  // namespace

SensiblePlayer::SensiblePlayer(Drive::Driver& game, std::filesystem::path screenshots)
    : _game(game), _finger(game), _screenshots(std::move(screenshots)) {
    _finger.WaitForScreen("screen_main_menu");
    _chronicle.Ages.push_back({.Age = CampaignService().CurrentAge()});
    Observe();
}

void SensiblePlayer::PlayUntilAge(int age) {
    PlayUntil([&] { return ThisAge().Age >= age || ThisAge().IsFinished; });
}

void SensiblePlayer::FinishQuestChain() {
    PlayUntil([] { return PlayerService::MainQuestService().IsQuestLoop(); });
}

void SensiblePlayer::PlayUntil(const std::function<bool()>& isDone) {
    DoChores();
    while (!isDone()) {
        if (!TryDungeon(DungeonType::gem_dungeon) && !TryDungeon(DungeonType::boss_dungeon)) {
            PlayCampaignBattle();
        }
        _chronicle.LongestDrought = std::max(_chronicle.LongestDrought, _drought);
        DoChores();
    }
    _finger.GoTo("screen_main_menu");
    _finger.CloseDialogs();
    Observe();
}

void SensiblePlayer::DoChores() {
    const std::vector<std::function<bool()>> chores{
        [this] { return ClaimQuest(); },
        [this] { return ClaimDailyQuests(); },
        [this] { return BuyUpgrade(); },
        [this] { return Summon(); },
        [this] { return Enhance(PlayerService::ItemService(), "screen_items"); },
        [this] { return Enhance(PlayerService::PetService(), "screen_pets"); },
        [this] { return EquipBestPet(); },
    };
    for (bool did = true; did;) {
        did = false;
        for (const auto& chore : chores) {
            while (chore()) {
                did = true;
                _drought = 0;
                Observe();
            }
        }
    }
}

bool SensiblePlayer::ClaimQuest() {
    if (!PlayerService::MainQuestService().GetQuestOnShow()->IsClaimable()) {
        return false;
    }
    _finger.GoTo("screen_main_menu");
    _finger.Press("mainQuestBar/claimableBtn");
    _questBattles = 0;
    return true;
}

bool SensiblePlayer::ClaimDailyQuests() {
    const auto canClaim = [] {
        const auto& service = PlayerService::DailyQuestService();
        return std::ranges::any_of(service.GetAllPlayerQuests(), [&](const auto& quest) {
            return quest.second->IsClaimable() && !service.GetDailyQuestData(quest.first)->questAd;
        });
    };
    if (!IsOpen(FeatureType::daily_quest) || !canClaim()) {
        return false;
    }
    _finger.GoTo("screen_main_menu");
    _finger.Press("screen_main_menu/dailyQuestBtn");
    while (canClaim()) {
        _finger.Press("modal_daily_quest/claimBtn");
    }
    _finger.CloseDialogs();
    return true;
}

bool SensiblePlayer::BuyUpgrade() {
    // A quest that is finished by a purchase is claimed before the next one.
    if (!IsOpen(FeatureType::upgrades) || PlayerService::MainQuestService().GetQuestOnShow()->IsClaimable()) {
        return false;
    }
    Purchase purchase = NextPurchase(IsEnemyBeaten(ThisAge()));
    if (!CanAfford(purchase) && _drought >= PATIENCE_BATTLES) {
        purchase = std::ranges::min({FoodUpgrade(), TowerUpgrade()}, {},
                                    [](const Purchase& upgrade) { return upgrade.Cost.GetValueInDouble(); });
    }
    if (!CanAfford(purchase)) {
        return false;
    }
    _finger.GoTo("screen_upgrades");
    _finger.Press("screen_upgrades/" + purchase.Button);
    return true;
}

bool SensiblePlayer::Summon() {
    const auto& items = PlayerService::ItemService();
    const auto& pets = PlayerService::PetService();
    const bool wantsPet = IsOpen(FeatureType::pet) && !IsAsked(QuestType::summon_item) &&
                          pets.GetSummonNumber() * ITEMS_PER_PET < items.GetSummonNumber();
    const Collectible::CollectibleService& service =
        wantsPet ? static_cast<const Collectible::CollectibleService&>(pets) : items;
    const double gems = Balance(MoneyType::gem);
    if (!IsOpen(FeatureType::item) || gems < service.GetSummonOneCost()) {
        return false;
    }
    const std::string screen = wantsPet ? "screen_pets" : "screen_items";
    _finger.GoTo(screen);
    _finger.Press(screen + (gems >= service.Kind().SummonTenCost ? "/summonX10Btn" : "/summonX1Btn"));
    _finger.CloseDialogs();
    return true;
}

bool SensiblePlayer::Enhance(const Collectible::CollectibleService& service, const std::string& screen) {
    for (const Collectible::OwnedRecord& record : service.GetAllOwned()) {
        if (service.CanEnhance(record.Id)) {
            PressCard(screen, record.Id);
            _finger.Press(screen == "screen_items" ? "modal_item_detail/enhanceBtn" : "screen_pets/enhanceBtn");
            _finger.CloseDialogs();
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::EquipBestPet() {
    const auto& pets = PlayerService::PetService();
    const auto owned = pets.GetAllOwnedSorted();
    if (owned.empty() || pets.GetPetRarity(owned.front().Id) == pets.GetPetRarity(pets.GetPetEquippingId())) {
        return false;
    }
    PressCard("screen_pets", owned.front().Id);
    _finger.Press("screen_pets/equipBtn");
    return true;
}

void SensiblePlayer::PressCard(const std::string& screen, int id) {
    _finger.GoTo(screen);
    const std::string grid = screen + "/rectParent";
    const auto cards = _game.Require(grid).GetComponentsInChildren<Collectible::CollectibleElement>();
    const auto card = std::ranges::find(cards, id, &Collectible::CollectibleElement::Id);
    _finger.Press(fmt::format("{}/clickBtn#{}", grid, card - cards.begin() + 1));
}

bool SensiblePlayer::TryDungeon(DungeonType type) {
    const bool isGem = type == DungeonType::gem_dungeon;
    const auto& dungeons = PlayerService::DungeonService();
    if (!IsOpen(isGem ? FeatureType::gem_dungeon : FeatureType::boss_dungeon) || _dungeonRest[type] > 0 ||
        Balance(dungeons.GetDungeonKey(type)) < 1) {
        return false;
    }
    const int level = dungeons.GetLevelSelected(type);
    _finger.GoTo("screen_dungeons");
    _finger.Press(isGem ? "screen_dungeons/gemDungeon/enterBtn" : "screen_dungeons/bossDungeon/enterBtn");
    _finger.Press("modal_dungeon_select_level/enterBtn");
    _finger.WaitForScreen(isGem ? "screen_gem_dungeon" : "screen_boss_dungeon");
    const BattleResult result = FightBattle(_game, {});
    LeaveResult();

    ++ThisAge().DungeonBattles;
    _chronicle.LongestBattleSeconds = std::max(_chronicle.LongestBattleSeconds, result.Seconds);
    _dungeonRest[type] = result.IsWon ? 0 : DUNGEON_REST_BATTLES;
    _drought = result.IsWon ? 0 : _drought + 1;
    if (OnBattle) {
        OnBattle(fmt::format("{} {}: {} in {:.0f} s", Engine::EnumName(type), level, result.IsWon ? "won" : "lost",
                             result.Seconds));
    }
    return true;
}

int SensiblePlayer::ChooseEnemyAge() const {
    // The strongest enemy there is, unless it has won before: then whichever of it and the one below pays better, or
    // the one below for a quest that wants victories. The enemy of the own age is tried again after every upgrade.
    const auto& campaign = CampaignService();
    const int frontier = campaign.EnemyAgeReached();
    const auto battles = _chronicle.Ages.back().Battles | std::views::reverse;
    const auto lost = std::ranges::find(battles, frontier, &CampaignBattle::EnemyAge);
    const auto won = std::ranges::find(battles, frontier - 1, &CampaignBattle::EnemyAge);
    if (lost == battles.end() || won == battles.end()) {
        return frontier;
    }
    if (frontier == campaign.CurrentAge() && campaign.FoodProductionLevel() > lost->FoodLevel) {
        return frontier;
    }
    const bool paysBetter = FARMING_WORTH * lost->Gold / lost->Seconds > won->Gold / won->Seconds;
    return paysBetter && !IsAsked(QuestType::destroy_enemy_tower) ? frontier : frontier - 1;
}

void SensiblePlayer::SelectEnemyAge(int age) {
    _finger.GoTo("screen_main_menu");
    while (CampaignService().EnemyAgeSelected() != age) {
        _finger.Press(CampaignService().EnemyAgeSelected() < age ? "screen_main_menu/nextBtn"
                                                                 : "screen_main_menu/previousBtn");
    }
}

void SensiblePlayer::PlayCampaignBattle() {
    const int age = ThisAge().Age;
    const int enemyAge = ChooseEnemyAge();
    SelectEnemyAge(enemyAge);

    Tactics tactics;
    const auto picture = _screenshots / fmt::format("age_{:02}.png", age);
    if (!_screenshots.empty() && enemyAge == age && CampaignService().IsCharacterUnlocked(SoldierId(3)) &&
        !exists(picture)) {
        tactics.Screenshot = picture;
    }
    if (age == 1 && IsOpen(FeatureType::item) && !CampaignService().IsCharacterUnlocked(SoldierId(2))) {
        ++_chronicle.SecondSoldierWait;
    }
    if (Goal() && !IsAsked(QuestType::evolve) && ++_questBattles > _chronicle.LongestQuestBattles) {
        _chronicle.LongestQuestBattles = _questBattles;
        _chronicle.LongestQuest = ThisAge().Quest;
    }

    const CampaignBattle battle = FightCampaignBattle(tactics);
    ThisAge().Battles.push_back(battle);
    ThisAge().IsFinished |= battle.IsWon && enemyAge == MAX_AGE;
    _chronicle.LongestBattleSeconds = std::max(_chronicle.LongestBattleSeconds, battle.Seconds);
    ++_drought;
    if (CampaignService().BattleCount() == 1) {
        _chronicle.FirstBattleBuysUpgrade = battle.Gold >= CampaignService().GetCurrentFoodCost().GetValueInDouble();
    }
    // The base is never stronger than when it has beaten its own age: the time to try the dungeons again.
    const bool isBreakthrough = ThisAge().Breakthrough() == &ThisAge().Battles.back();
    for (auto& [type, rest] : _dungeonRest) {
        rest = isBreakthrough ? 0 : rest - 1;
    }
    if (OnBattle) {
        OnBattle(fmt::format("age {} against {}, food level {}, quest {}: {} in {:.0f} s, {:.3g} gold", age, enemyAge,
                             battle.FoodLevel, ThisAge().Quest, battle.IsWon ? "won" : "lost", battle.Seconds,
                             battle.Gold));
    }
}

CampaignBattle SensiblePlayer::FightCampaignBattle(const Tactics& tactics) {
    const int enemyAge = CampaignService().EnemyAgeSelected();
    const double goldBefore = Balance(MoneyType::gold);
    _finger.GoTo("screen_main_menu");
    _finger.Press("screen_main_menu/fightBtn");
    _finger.WaitForScreen("screen_campaign");
    const BattleResult result = FightBattle(_game, tactics);
    LeaveResult();
    return {result, enemyAge, CampaignService().FoodProductionLevel(), Balance(MoneyType::gold) - goldBefore};
}

void SensiblePlayer::LeaveResult() {
    _finger.Press(_game.Modals().back() + "/closeBtn");
    _finger.WaitUntil([this] { return _game.Find("activity_main_menu") != nullptr; }, "the menu after a battle");
    _finger.CloseDialogs();
    Observe();
}

void SensiblePlayer::Observe() {
    ThrowOnLoggedError();
    const double now = _game.Elapsed();
    AgeRecord& age = ThisAge();
    age.Seconds = now - _ageStart;
    age.Quest = PlayerService::MainQuestService().GetCurrentMainQuest().QuestId;
    age.GemLevelsCleared = PlayerService::DungeonService().GetLevelReached(DungeonType::gem_dungeon) - 1;
    age.BossLevelsCleared = PlayerService::DungeonService().GetLevelReached(DungeonType::boss_dungeon) - 1;
    age.Summons = PlayerService::ItemService().GetSummonNumber() + PlayerService::PetService().GetSummonNumber();
    if (age.Seconds > STUCK_SECONDS) {
        throw Drive::Failure(fmt::format("stuck in age {}, at quest {}", age.Age, age.Quest));
    }

    for (const FeatureType feature : Engine::EnumValues<FeatureType>()) {
        if (feature > FeatureType::main_menu && IsOpen(feature)) {
            _chronicle.FeatureOpened.emplace(feature, now);
        }
    }
    if (CampaignService().CurrentAge() != age.Age) {
        age.IsFinished = true;
        _ageStart = now;
        _chronicle.Ages.push_back({.Age = CampaignService().CurrentAge()});
    }
}

}  // namespace Playthrough
