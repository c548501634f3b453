/*
 * Plays the game by pressing its buttons, while the decisions are read straight from the game's
 * services. PlayUntil alternates DoChores, which claims, buys, summons and equips until nothing is
 * left to do, with a single battle: a dungeon if one is ready, else the campaign. Observe runs
 * after each chore and battle; it copies the state into the newest age record and opens another
 * record once the base has evolved. The counters for drought, quest battles and dungeon rest carry
 * over from one battle to the next.
 */
#include "playthrough/Player.h"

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
// Summon compares three times the pet summons with the item summons: with 3 pets and 10 items, 9 <
// 10 asks for a pet; with 3 and 9 it takes an item.
constexpr int ITEMS_PER_PET = 3;
// PlayCampaignBattle counts this down, so a lost dungeon is tried again after ten campaign
// battles, or sooner after a breakthrough.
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

// The id depends on the current age as well as the slot, so it must be looked up anew after an
// evolution.
int SoldierId(int slot) {
    return CampaignHelper::GetCharacterId(CampaignService().GetCurrentAgeFullId(), slot);
}

// Exceptions are looked at before errors, and the first message of a level is reported, since
// later ones may be mere consequences.
void ThrowOnLoggedError() {
    for (const auto level : {Engine::LogLevel::exception, Engine::LogLevel::error}) {
        if (const auto& messages = Engine::App().Logs().Messages(level); !messages.empty()) {
            throw Drive::Failure(fmt::format("the game logged an {}: {}", Engine::EnumName(level), messages.front()));
        }
    }
}

}  // namespace

Purchase Purchase::FoodUpgrade() {
    return {"foodEnhanceBtn", CampaignService().GetCurrentFoodCost()};
}

Purchase Purchase::TowerUpgrade() {
    return {"towerEnhanceBtn", CampaignService().GetCurrentTowerHealthCost()};
}

// The button path starts at the slot, as in slot2/unlockBtn; BuyUpgrade puts the screen's name in
// front of it.
std::optional<Purchase> Purchase::Soldier(int slot) {
    const int id = SoldierId(slot);
    if (CampaignService().IsCharacterUnlocked(id)) {
        return std::nullopt;
    }
    return Purchase{fmt::format("slot{}/unlockBtn", slot), CampaignService().GetCharacterUnlockCost(id)};
}

std::optional<Purchase> Purchase::Evolution() {
    const auto& campaign = CampaignService();
    // The cost below is looked up under the id that follows the current age, so the last age has
    // to leave before that.
    if (campaign.CurrentAge() == MAX_AGE) {
        return std::nullopt;
    }
    return Purchase{"evolveBtn", campaign.GetAgeUnlockCost(campaign.GetCurrentAgeFullId() + 1)};
}

bool Purchase::IsAffordable() const {
    return PlayerService::MoneyService().IsHaveEnoughMoney(MoneyType::gold, Cost);
}

Player::Player(Drive::Driver& game, std::filesystem::path screenshots)
    : _game(game), _finger(game), _screenshots(std::move(screenshots)) {
    // The services are read once the menu is up, and the first age record must exist before
    // Observe, because ThisAge takes the last element of Ages.
    _finger.WaitForScreen("screen_main_menu");
    _chronicle.Ages.push_back({.Age = CampaignService().CurrentAge()});
    Observe();
}

void Player::PlayUntilAge(int age) {
    // Observe opens a new record on evolution, so the newest one is finished only by a win over
    // the last enemy. An age beyond the last therefore means playing until that win.
    PlayUntil([&] { return ThisAge().Age >= age || ThisAge().IsFinished; });
}

void Player::FinishQuestChain() {
    PlayUntil([] { return PlayerService::MainQuestService().IsQuestLoop(); });
}

void Player::PlayUntil(const std::function<bool()>& isDone) {
    // Chores come before each test of the condition, so an evolution bought here ends the play
    // without a further battle.
    DoChores();
    while (!isDone()) {
        if (!TryDungeon(DungeonType::gem_dungeon) && !TryDungeon(DungeonType::boss_dungeon)) {
            PlayCampaignBattle();
        }
        // Must come before the chores, which set the drought back to zero as soon as one of them
        // does something.
        _chronicle.LongestDrought = std::max(_chronicle.LongestDrought, _drought);
        DoChores();
    }
    _finger.GoTo("screen_main_menu");
    _finger.CloseDialogs();
    Observe();
}

void Player::DoChores() {
    const std::vector<std::function<bool()>> chores{
        [this] { return ClaimQuest(); },
        [this] { return ClaimDailyQuests(); },
        [this] { return BuyUpgrade(); },
        [this] { return Summon(); },
        [this] { return Enhance(PlayerService::ItemService(), "screen_items"); },
        [this] { return Enhance(PlayerService::PetService(), "screen_pets"); },
        [this] { return EquipBestPet(); },
    };
    // One chore can make another possible, as when a claimed quest pays for an upgrade, so the
    // whole list is repeated until a full round does nothing. A chore returns false when it finds
    // nothing to do, which ends its inner loop.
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

bool Player::ClaimQuest() {
    if (!PlayerService::MainQuestService().GetQuestOnShow()->IsClaimable()) {
        return false;
    }
    _finger.GoTo("screen_main_menu");
    _finger.Press("mainQuestBar/claimableBtn");
    // The count starts over for the next quest; PlayCampaignBattle raises it and keeps the
    // longest.
    _questBattles = 0;
    return true;
}

bool Player::ClaimDailyQuests() {
    // Quests that ask for an ad are left out, because this player watches none; counting them
    // would keep the claim loop below waiting for something it does not want.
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

bool Player::BuyUpgrade() {
    // A quest that is finished by a purchase is claimed before the next one.
    if (!IsOpen(FeatureType::upgrades) || PlayerService::MainQuestService().GetQuestOnShow()->IsClaimable()) {
        return false;
    }
    const std::optional<Purchase> purchase = ChoosePurchase();
    // A purchase that is too expensive yet is not replaced by another here: leaving the gold alone
    // is how a player saves up.
    if (!purchase || !purchase->IsAffordable()) {
        return false;
    }
    _finger.GoTo("screen_upgrades");
    _finger.Press("screen_upgrades/" + purchase->Button);
    return true;
}

bool Player::Summon() {
    const auto& items = PlayerService::ItemService();
    const auto& pets = PlayerService::PetService();
    // A quest that asks for item summons overrides the balance between pets and items, so that the
    // gems go to the quest.
    const bool wantsPet = IsOpen(FeatureType::pet) && !IsAsked(QuestType::summon_item) &&
                          pets.GetSummonNumber() * ITEMS_PER_PET < items.GetSummonNumber();
    // The cast gives both branches a common type; without it the conditional could not choose
    // between two different service classes.
    const Collectible::CollectibleService& service =
        wantsPet ? static_cast<const Collectible::CollectibleService&>(pets) : items;
    const double gems = Balance(MoneyType::gem);
    if (!IsOpen(FeatureType::item) || gems < service.GetSummonOneCost()) {
        return false;
    }
    const std::string screen = wantsPet ? "screen_pets" : "screen_items";
    _finger.GoTo(screen);
    // Ten are summoned at once when the gems cover the price of ten, else one; DoChores calls
    // again while there are gems for more.
    _finger.Press(screen + (gems >= service.Kind().SummonTenCost ? "/summonX10Btn" : "/summonX1Btn"));
    _finger.CloseDialogs();
    return true;
}

// Enhances one card per call and returns at once, so the loop does not go on over the owned
// records after the game has changed them. The screen also decides the button: items have it in a
// detail dialog, pets on the screen itself.
bool Player::Enhance(const Collectible::CollectibleService& service, const std::string& screen) {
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

bool Player::EquipBestPet() {
    const auto& pets = PlayerService::PetService();
    const auto owned = pets.GetAllOwnedSorted();
    // Rarities are compared instead of ids, so a pet of equal rarity is not swapped in and the
    // chore comes to an end. This relies on the sorted list having the best pet in front.
    if (owned.empty() || pets.GetPetRarity(owned.front().Id) == pets.GetPetRarity(pets.GetPetEquippingId())) {
        return false;
    }
    PressCard("screen_pets", owned.front().Id);
    _finger.Press("screen_pets/equipBtn");
    return true;
}

// Turns an id into the number of a card in its grid, counted from one: the third card is pressed
// as clickBtn#3. The id must have a card on that screen, since the position is not checked and a
// missing id would give a number past the last card.
void Player::PressCard(const std::string& screen, int id) {
    _finger.GoTo(screen);
    const std::string grid = screen + "/rectParent";
    const auto cards = _game.Require(grid).GetComponentsInChildren<Collectible::CollectibleElement>();
    const auto card = std::ranges::find(cards, id, &Collectible::CollectibleElement::Id);
    _finger.Press(fmt::format("{}/clickBtn#{}", grid, card - cards.begin() + 1));
}

bool Player::TryDungeon(DungeonType type) {
    const bool isGem = type == DungeonType::gem_dungeon;
    const auto& dungeons = PlayerService::DungeonService();
    // The first look at a type creates its rest with zero, so a dungeon that was not yet tried is
    // ready as soon as it is open and there is a key.
    if (!IsOpen(isGem ? FeatureType::gem_dungeon : FeatureType::boss_dungeon) || _dungeonRest[type] > 0 ||
        Balance(dungeons.GetDungeonKey(type)) < 1) {
        return false;
    }
    // Read before the battle, so that the line for OnBattle names the level that was played.
    const int level = dungeons.GetLevelSelected(type);
    _finger.GoTo("screen_dungeons");
    _finger.Press(isGem ? "screen_dungeons/gemDungeon/enterBtn" : "screen_dungeons/bossDungeon/enterBtn");
    _finger.Press("modal_dungeon_select_level/enterBtn");
    _finger.WaitForScreen(isGem ? "screen_gem_dungeon" : "screen_boss_dungeon");
    const BattleResult result = FightBattle(_game, {});
    LeaveResult();

    ++ThisAge().DungeonBattles;
    _chronicle.LongestBattleSeconds = std::max(_chronicle.LongestBattleSeconds, result.Seconds);
    // A win allows the next key to be used at once and ends the drought; a loss starts the rest
    // and counts as one more battle without progress.
    _dungeonRest[type] = result.IsWon ? 0 : DUNGEON_REST_BATTLES;
    _drought = result.IsWon ? 0 : _drought + 1;
    if (OnBattle) {
        OnBattle(fmt::format("{} {}: {} in {:.0f} s", Engine::EnumName(type), level, result.IsWon ? "won" : "lost",
                             result.Seconds));
    }
    return true;
}

bool Player::IsAsked(QuestType type) {
    const auto goal = Goal();
    return goal && goal->questType == type;
}

// Steps one age per press and reads the selection again each time: from 3 to 5 takes two presses
// of nextBtn. The loop runs until the selection matches, so the age must be one that the arrows
// can reach.
void Player::SelectEnemyAge(int age) {
    _finger.GoTo("screen_main_menu");
    while (CampaignService().EnemyAgeSelected() != age) {
        _finger.Press(CampaignService().EnemyAgeSelected() < age ? "screen_main_menu/nextBtn"
                                                                 : "screen_main_menu/previousBtn");
    }
}

void Player::PlayCampaignBattle() {
    const int age = ThisAge().Age;
    const int enemyAge = ChooseEnemyAge();
    SelectEnemyAge(enemyAge);

    Tactics tactics;
    const auto picture = _screenshots / fmt::format("age_{:02}.png", age);
    // Takes one picture per age, of a battle against the age's own enemy with the third soldier
    // bought. An existing file is kept, also one from an earlier run.
    if (!_screenshots.empty() && enemyAge == age && CampaignService().IsCharacterUnlocked(SoldierId(3)) &&
        !exists(picture)) {
        tactics.Screenshot = picture;
    }
    if (age == 1 && IsOpen(FeatureType::item) && !CampaignService().IsCharacterUnlocked(SoldierId(2))) {
        ++_chronicle.SecondSoldierWait;
    }
    // The increment is the last operand, so battles count only while there is a goal other than
    // evolving. On a tie the earlier quest stays the longest.
    if (Goal() && !IsAsked(QuestType::evolve) && ++_questBattles > _chronicle.LongestQuestBattles) {
        _chronicle.LongestQuestBattles = _questBattles;
        _chronicle.LongestQuest = ThisAge().Quest;
    }

    const CampaignBattle battle = FightCampaignBattle(tactics);
    ThisAge().Battles.push_back(battle);
    ThisAge().IsFinished |= battle.IsWon && enemyAge == MAX_AGE;
    _chronicle.LongestBattleSeconds = std::max(_chronicle.LongestBattleSeconds, battle.Seconds);
    ++_drought;
    // Compared before the next chores run, so the food cost is still the one that the player meets
    // right after the first battle.
    if (CampaignService().BattleCount() == 1) {
        _chronicle.FirstBattleBuysUpgrade = battle.Gold >= CampaignService().GetCurrentFoodCost().GetValueInDouble();
    }
    // The base is never stronger than when it has beaten its own age: the time to try the dungeons again.
    const bool isBreakthrough = ThisAge().Breakthrough() == &ThisAge().Battles.back();
    // A rest may drop below zero, which TryDungeon treats like zero.
    for (auto& [type, rest] : _dungeonRest) {
        rest = isBreakthrough ? 0 : rest - 1;
    }
    if (OnBattle) {
        OnBattle(
            fmt::format("age {} against {}, food level {}, quest {}: {} in {:.0f} s, {:.3g} gold, {} without a "
                        "purchase or claim",
                        age, enemyAge, battle.FoodLevel, ThisAge().Quest, battle.IsWon ? "won" : "lost", battle.Seconds,
                        battle.Gold, _drought));
    }
}

// No purchase happens between the two balances, so their difference is what the battle paid. The
// enemy age is read first because a victory can select another enemy.
CampaignBattle Player::FightCampaignBattle(const Tactics& tactics) {
    const int enemyAge = CampaignService().EnemyAgeSelected();
    const double goldBefore = Balance(MoneyType::gold);
    _finger.GoTo("screen_main_menu");
    _finger.Press("screen_main_menu/fightBtn");
    _finger.WaitForScreen("screen_campaign");
    const BattleResult result = FightBattle(_game, tactics);
    LeaveResult();
    return {result, enemyAge, CampaignService().FoodProductionLevel(), Balance(MoneyType::gold) - goldBefore};
}

void Player::LeaveResult() {
    // The result is the topmost dialog, whatever its name, so this serves campaign and dungeon
    // battles alike.
    _finger.Press(_game.Modals().back() + "/closeBtn");
    _finger.WaitUntil([this] { return _game.Find("activity_main_menu") != nullptr; }, "the menu after a battle");
    _finger.CloseDialogs();
    Observe();
}

void Player::Observe() {
    ThrowOnLoggedError();
    const double now = _game.Elapsed();
    AgeRecord& age = ThisAge();
    age.Seconds = now - _ageStart;
    age.Quest = PlayerService::MainQuestService().GetCurrentMainQuest().QuestId;
    // The level reached is the one still to be beaten: at level 4, three are cleared.
    age.GemLevelsCleared = PlayerService::DungeonService().GetLevelReached(DungeonType::gem_dungeon) - 1;
    age.BossLevelsCleared = PlayerService::DungeonService().GetLevelReached(DungeonType::boss_dungeon) - 1;
    age.Summons = PlayerService::ItemService().GetSummonNumber() + PlayerService::PetService().GetSummonNumber();
    if (age.Seconds > STUCK_SECONDS) {
        throw Drive::Failure(fmt::format("stuck in age {}, at quest {}", age.Age, age.Quest));
    }

    for (const FeatureType feature : Engine::EnumValues<FeatureType>()) {
        // Keeps the time of the first call that finds the feature open, since emplace leaves an
        // existing entry as it is.
        if (feature > FeatureType::main_menu && IsOpen(feature)) {
            _chronicle.FeatureOpened.emplace(feature, now);
        }
    }
    // Comes last, so the finished age gets its final figures first. The reference `age` must not
    // be used after push_back, which may move the records.
    if (CampaignService().CurrentAge() != age.Age) {
        age.IsFinished = true;
        _ageStart = now;
        _chronicle.Ages.push_back({.Age = CampaignService().CurrentAge()});
    }
}

}  // namespace Playthrough
