/*
 * Carries out summons, enhancements and the earning of fragments on the collection that Progress()
 * returns. A summon goes through CheckSummon, DrawAndCount and GrantSummoned, which ends in Earn,
 * the same way in that fragments from elsewhere take. Each change to the collection is followed by
 * Save. The effects summary is a cache built from the owned ids and their levels, so whatever
 * changes either must call ReloadEffectsSummary, and do so before it publishes its message.
 */
#include "Scripts/Collectible/CollectibleService.h"

#include "Engine/Application.h"
#include "Scripts/Collectible/Draw.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Notification/NotificationService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Collectible {

using CollectibleConstant::MAX_LEVEL;
using CollectibleConstant::NO_NEXT_SUMMON_LEVEL;
using Resource::RarityType;
namespace LogicCode = Base::LogicCode;

// The last summon level may have a row of its own, so the row alone does not tell whether a level
// follows. A level without a row counts as having no next one.
int CollectibleService::GetSummonNumberNeedToUpLevel() const {
    const auto row = Config().GetSummonConfig(GetSummonLevel());
    return row && GetSummonLevel() < Config().GetMaxSummonLevel() ? row->numberRequire : NO_NEXT_SUMMON_LEVEL;
}

std::vector<OwnedRecord> CollectibleService::GetAllOwned() const {
    std::vector<OwnedRecord> records;
    for (const auto& [id, record] : Progress().Owned) {
        records.push_back(record);
    }
    return records;
}

std::vector<OwnedRecord> CollectibleService::GetAllOwnedSorted() const {
    // A multimap keeps equal rarities in the order in which they were owned.
    std::multimap<RarityType, OwnedRecord> byRarity;
    for (const auto& [id, record] : Progress().Owned) {
        byRarity.emplace(Config().GetRarityType(id), record);
    }
    std::vector<OwnedRecord> records;
    // The map runs from the lowest rarity up, so it is walked backwards. If a common A, a rare B
    // and a common C were owned in that order, the map holds A, C, B and the result is B, C, A.
    for (auto entry = byRarity.rbegin(); entry != byRarity.rend(); ++entry) {
        records.push_back(entry->second);
    }
    return records;
}

std::vector<Effect::EffectData> CollectibleService::GetOwnedEffects(int id) const {
    const OwnedRecord* record = Find(id);
    return record ? Config().GetEffects(id, record->Level) : std::vector<Effect::EffectData>{};
}

// False as well for what is not owned and for what is at MAX_LEVEL, where no level can be added.
bool CollectibleService::CanEnhance(int id) const {
    const OwnedRecord* record = Find(id);
    return record && CalculateLevelCanEnhance(*record).LevelAdd > 0;
}

bool CollectibleService::CanEnhanceAny() const {
    return std::ranges::any_of(Progress().Owned, [&](const auto& entry) { return CanEnhance(entry.first); });
}

void CollectibleService::Earn(int id, int number) {
    // Has to be asked before Add, which creates the record.
    const bool isNew = !Find(id);
    Progress().Add(id, number);
    Save();
    // A fragment may be the one that pays for the next level.
    PushCanEnhanceDot();
    // More fragments of something already owned change neither its level nor its effects, so only
    // a new id needs the summary rebuilt.
    if (isNew) {
        ReloadEffectsSummary();
        MessageExtension::Pub(_kind.NewOwnedMessage, id);
    }
}

// The maximum level is ruled out first, so that a levelAdd of 0 further down can only mean too few
// fragments.
Base::ResultCode CollectibleService::Enhance(int id) {
    const OwnedRecord* record = Find(id);
    if (!record) {
        return {_kind.NotOwnedCode};
    }
    if (record->Level >= MAX_LEVEL) {
        return {_kind.MaxLevelCode};
    }
    const auto [levelAdd, fragmentNeed] = CalculateLevelCanEnhance(*record);
    if (levelAdd == 0) {
        return {LogicCode::NOT_ENOUGH_RESOURCES};
    }
    Progress().Enhance(id, levelAdd, fragmentNeed);
    Save();
    PushCanEnhanceDot();
    // Comes before the message, so that a subscriber who reads GetEffectsSummary gets the new
    // level's effects.
    ReloadEffectsSummary();
    MessageExtension::Pub(_kind.EnhancedMessage, id);
    return {};
}

Base::ResultCodeWithRewards CollectibleService::SummonOne() {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    // Read once, so that the amount checked is also the amount paid, even where an override
    // computes the cost.
    const int cost = GetSummonOneCost();
    Base::ResultCodeWithRewards result;
    if (const int code = CheckSummon(cost); code != LogicCode::SUCCESS) {
        return result.WithLogicCode(code);
    }
    // CheckSummon has made sure that the row exists, so value() cannot throw. The row is looked up
    // before the draw is counted: a draw that raises the summon level still uses the odds of the
    // level before.
    const int id = DrawAndCount(Config().GetSummonConfig(GetSummonLevel()).value());
    PayForSummons(cost, 1);
    result.rewards.push_back(GrantSummoned(id));
    MessageExtension::Pub(_kind.SummonedMessage, 1);
    return result;
}

Base::ResultCodeWithRewards CollectibleService::SummonTen() {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    constexpr int COUNT = 10;
    Base::ResultCodeWithRewards result;
    if (const int code = CheckSummon(_kind.SummonTenCost); code != LogicCode::SUCCESS) {
        return result.WithLogicCode(code);
    }
    // Kept for the case that the level rises during the loop to one without a row; the remaining
    // draws then go by these odds.
    const SummonConfigCsv firstRow = Config().GetSummonConfig(GetSummonLevel()).value();
    // Paid in one go for all ten, so the loop itself spends nothing.
    PayForSummons(_kind.SummonTenCost, COUNT);
    for (int i = 0; i < COUNT; ++i) {
        // The summon level may rise on the way, and the remaining draws get the better odds.
        const int id = DrawAndCount(Config().GetSummonConfig(GetSummonLevel()).value_or(firstRow));
        result.rewards.push_back(GrantSummoned(id));
    }
    // One message for the whole batch, sent when all ten have been granted.
    MessageExtension::Pub(_kind.SummonedMessage, COUNT);
    return result;
}

void CollectibleService::CheatSummon(int number) const {
    // Without a row all rates are 0, and Draw falls back to the common rarity.
    const SummonConfigCsv row = Config().GetSummonConfig(GetSummonLevel()).value_or(SummonConfigCsv{});
    tsl::ordered_map<RarityType, int> counts;
    for (int i = 0; i < number; ++i) {
        // Calls Draw directly and not DrawAndCount, which would move the player's summon count and
        // level.
        ++counts[Config().GetRarityType(Draw(Config(), Progress(), row, Engine::App().Random()))];
    }
    std::string report = fmt::format("Total: {0}\n", number);
    for (const auto& [rarity, count] : counts) {
        // With 1000 draws of which 250 are rare, the share shown is 25.00%. For a number of 0
        // there are no counts, so the division is never reached.
        report += fmt::format("-{0}:{1}-{2:.2f}%\n", Engine::EnumName(rarity), count, 100.0 * count / number);
    }
    UIService::OpenModalPopupConfirm(report, {});
}

void CollectibleService::OnCollectionReplaced() {
    // The summary goes first, because the effects reloaded below are to come from the new
    // collection.
    ReloadEffectsSummary();
    // One that does not exist yet reads the summary when it is made.
    if (auto* effects = Engine::App().FindInstance<Effect::EffectService>()) {
        effects->ReloadEffects();
    }
}

void CollectibleService::PushCanEnhanceDot() const {
    Singleton::Of<Notification::NotificationService>().PushNotification(_kind.CanEnhanceDot);
}

// Walks up level by level, paying from what is left, and changes nothing in the record. With 10
// fragments at level 3 and costs of 4, 5 and 6, it pays 4 and 5, stops with 1 left, and returns 2
// levels for 9 fragments. FragmentNeed never exceeds the fragments held, and the level never
// passes MAX_LEVEL.
CollectibleService::Enhancement CollectibleService::CalculateLevelCanEnhance(const OwnedRecord& record) const {
    Enhancement enhancement;
    for (int level = record.Level; level < MAX_LEVEL; ++level) {
        const int need = Config().GetLevelFragmentNeed(level);
        if (need > record.Number - enhancement.FragmentNeed) {
            break;
        }
        enhancement.FragmentNeed += need;
        ++enhancement.LevelAdd;
    }
    return enhancement;
}

// Changes nothing, so a refused summon leaves no trace. The row is checked before the gems, and
// both summons rely on that check when they call value() on the row. A free summon does not ask
// for the balance.
int CollectibleService::CheckSummon(int cost) const {
    if (!Config().GetSummonConfig(GetSummonLevel())) {
        return _kind.NoSummonDataCode;
    }
    const bool canPay = cost == 0 || PlayerService::MoneyService().IsHaveEnoughMoney(Money::MoneyType::gem, cost);
    return canPay ? LogicCode::SUCCESS : LogicCode::NOT_ENOUGH_RESOURCES;
}

void CollectibleService::PayForSummons(int cost, int count) const {
    // A free summon records no spending at all.
    if (cost > 0) {
        ResourceService::SubMoney(Money::MoneyType::gem, {Resource::UnitType::normal, cost}, _kind.SpendSource,
                                  std::to_string(count));
    }
}

int CollectibleService::DrawAndCount(const SummonConfigCsv& row) {
    const int id = Draw(Config(), Progress(), row, Engine::App().Random());
    CalculateSummonLevel(1);
    return id;
}

// Raises the level by one at most, which suits the single steps in which DrawAndCount calls it.
// The count is not reset on a new level: if the row asks for 50, the fiftieth summon ever made
// raises the level.
void CollectibleService::CalculateSummonLevel(int summonNumber) {
    Progress().SummonNumber += summonNumber;
    // Without the test for NO_NEXT_SUMMON_LEVEL, which is -1, any count would be enough and the
    // level would rise past the last one.
    if (const int need = GetSummonNumberNeedToUpLevel(); need != NO_NEXT_SUMMON_LEVEL && GetSummonNumber() >= need) {
        ++Progress().SummonLevel;
    }
    Save();
}

Resource::ResourceItem CollectibleService::GrantSummoned(int id) {
    Earn(id, 1);
    CheckSummonFirstEpicOrBetter(id);
    return {_kind.ResourceType, id, 1};
}

// Acts once per collection: the flag is set and saved the first time a summon gives something
// above rare, and it blocks later calls.
void CollectibleService::CheckSummonFirstEpicOrBetter(int id) {
    if (!Progress().SummonFirstEpicOrBetter && Config().GetRarityType(id) > RarityType::rare) {
        OnSummonFirstEpic();
        PlayerService::InAppReviewService().ResetCanShowModal();
    }
}

void CollectibleService::OnSummonFirstEpic() {
    Progress().SummonFirstEpicOrBetter = true;
    Save();
}

void CollectibleService::ReloadEffectsSummary() {
    // Built from scratch each time, so repeated calls do not pile up. Effects are listed and not
    // summed: two ids with the same effect leave two entries.
    _effectsSummary.clear();
    for (const auto& [id, record] : Progress().Owned) {
        std::ranges::copy(Config().GetEffects(id, record.Level), std::back_inserter(_effectsSummary));
    }
}

}  // namespace Collectible
