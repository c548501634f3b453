/*
 * Answers what the player's progress is worth and costs, and changes that progress when a battle
 * starts or is won and when something is bought. Lookups build a full age id with CampaignHelper
 * and pass it to the config that SetUp loads, so SetUp must run before a price or value is asked
 * for. Purchases share one order: refuse, take the gold through TrySpendGold, change the
 * collection, save, and only then publish, so that listeners find the new state. A refused
 * purchase returns a code and leaves the progress as it was.
 */
#include "Scripts/Campaign/CampaignService.h"

#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/Tracking/Appsflyer/AppsflyerCampaignTracker.h"
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"
#include "common/Singleton.h"

#include <algorithm>
#include <string>

namespace Campaign {
namespace {

using namespace CampaignConstant;
using Base::ResultCode;
using MessagePubSub::MessageId;
using Resource::BigNumber;
using Resource::SpendSource;
namespace LogicCode = Base::LogicCode;

// Returns false before taking anything when the gold falls short, so the caller must then leave
// the progress alone. The id goes along as text to say what was paid for; for upgrades it is the
// level before the purchase.
bool TrySpendGold(const BigNumber& cost, SpendSource source, int sourceId) {
    if (!PlayerService::MoneyService().IsHaveEnoughMoney(Money::MoneyType::gold, cost)) {
        return false;
    }
    ResourceService::SubMoney(Money::MoneyType::gold, cost, source, std::to_string(sourceId));
    return true;
}

}  // namespace

void CampaignService::SetUp() {
    PersistedService::SetUp();
    _campaignConfigData = LoadResourceService::LoadCsv<CampaignConfigData>();
}

int CampaignService::GetCurrentAgeFullId() const {
    return CampaignHelper::GetAgeId(CurrentTimeline(), CurrentAge());
}

int CampaignService::GetCurrentThirdCharacterFullId() const {
    return CampaignHelper::GetCharacterId(GetCurrentAgeFullId(), CHARACTER_SMALL_ID_THIRD);
}

float CampaignService::GetCurrentFoodProductionValue() const {
    return _campaignConfigData->GetFoodProductionValue(GetCurrentAgeFullId(), FoodProductionLevel());
}

BigNumber CampaignService::GetCurrentFoodCost() const {
    return _campaignConfigData->GetFoodProductionCost(GetCurrentAgeFullId(), FoodProductionLevel());
}

BigNumber CampaignService::GetCurrentTowerHealthValue() const {
    return _campaignConfigData->GetTowerHealthValue(GetCurrentAgeFullId(), TowerHealthLevel());
}

BigNumber CampaignService::GetCurrentTowerHealthCost() const {
    return _campaignConfigData->GetTowerHealthCost(GetCurrentAgeFullId(), TowerHealthLevel());
}

bool CampaignService::IsCharacterUnlocked(int characterId) const {
    // The slot is the last digit of a full id: 10301 % 10 is 1, so that unit is free without being
    // in the saved list, while 10302 has to be found there.
    return characterId % 10 == DEFAULT_CHARACTER_SMALL_ID || HasBought(characterId);
}

BigNumber CampaignService::GetCharacterUnlockCost(int characterId) const {
    return _campaignConfigData->GetCharacterUnlockCost(characterId);
}

BigNumber CampaignService::GetAgeUnlockCost(int ageId) const {
    return _campaignConfigData->GetAgeUnlockCost(ageId);
}

// The counters rise at the start, so a battle that is lost or left midway counts as well.
void CampaignService::OnEnterCampaign() {
    ++Collection().TimesEnterCampaign;
    ++Collection().BattleCount;
    ++Collection().BattleCountWithinAge;
    Singleton::Of<Tracking::FirebaseBattleTracker>().LogBattleStart(Tracking::FirebaseBattleType::CAMPAIGN,
                                                                    EnemyAgeSelected());
    SavePlayerCollection();
}

void CampaignService::OnWinBattle() {
    PlayerCampaignCollection& progress = Collection();
    // With age 4 reached, beating 4 opens and selects 5, while beating 2 only moves the selection
    // to 3.
    if (progress.EnemyAgeSelected >= progress.EnemyAgeReached) {
        // After age 11 there is nothing to open or select, so the selection stays where it is and
        // nothing is saved.
        if (progress.EnemyAgeReached >= MAX_AGE) {
            return;
        }
        ++progress.EnemyAgeReached;
        // EnemyAgeReached can lie below the maximum, for example after OnCheatEnemyAge. Opening
        // ages again up to that maximum neither restarts the count nor logs a stage.
        if (progress.EnemyAgeReached > progress.MaxEnemyAgeReached) {
            progress.MaxEnemyAgeReached = progress.EnemyAgeReached;
            progress.BattleCountWithinAge = 0;
            Singleton::Of<Tracking::AppsflyerCampaignTracker>().LogWinStage(progress.MaxEnemyAgeReached);
        }
    }
    ++progress.EnemyAgeSelected;
    SavePlayerCollection();
}

void CampaignService::OnSelectEnemyAge(bool selectNext) {
    // A step past either end changes nothing: with 4 reached, "next" from 4 stays at 4. std::clamp
    // requires the upper bound, EnemyAgeReached, to be no less than MIN_AGE.
    Collection().EnemyAgeSelected = std::clamp(EnemyAgeSelected() + (selectNext ? 1 : -1), MIN_AGE, EnemyAgeReached());
    SavePlayerCollection();
}

ResultCode CampaignService::OnUpgradeFoodProductionLevel() {
    // The cost is worked out here from the present level, before Upgrade raises it.
    return Upgrade(&PlayerCampaignCollection::FoodProductionLevel, GetCurrentFoodCost(),
                   SpendSource::upgrade_food_production, MessageId::food_production_enhance_success);
}

ResultCode CampaignService::OnUpgradeTowerHealthLevel() {
    return Upgrade(&PlayerCampaignCollection::TowerHealthLevel, GetCurrentTowerHealthCost(),
                   SpendSource::upgrade_tower_health, MessageId::tower_health_enhance_success);
}

ResultCode CampaignService::OnUnlockNewAge() {
    // The gold spent and the age gained reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    // This comes before any price is looked up, because an age without a row would cost zero.
    if (CurrentAge() >= MAX_AGE) {
        return {LogicCode::CAMPAIGN_MAX_AGE};
    }
    // Both the price and the message use the age being entered: from age 3 of timeline 1 that is
    // 104.
    const int newAgeId = CampaignHelper::GetAgeId(CurrentTimeline(), CurrentAge() + 1);
    if (!TrySpendGold(GetAgeUnlockCost(newAgeId), SpendSource::unlock_new_age, newAgeId)) {
        return {LogicCode::NOT_ENOUGH_RESOURCES};
    }
    Collection().OnNewAgeUnlock();
    SavePlayerCollection();
    MessageExtension::Pub(MessageId::evolve_new_age, newAgeId);
    return {};
}

ResultCode CampaignService::OnUnlockNewCharacter(int characterId) {
    // Keeps a unit from being paid for twice and from standing twice in CharactersUnlocked.
    if (HasBought(characterId)) {
        return {LogicCode::CAMPAIGN_CHARACTER_ALREADY_UNLOCKED};
    }
    if (!TrySpendGold(GetCharacterUnlockCost(characterId), SpendSource::unlock_new_army, characterId)) {
        return {LogicCode::NOT_ENOUGH_RESOURCES};
    }
    Collection().CharactersUnlocked.push_back(characterId);
    SavePlayerCollection();
    MessageExtension::Pub(MessageId::unlock_new_character_success, characterId);
    return {};
}

void CampaignService::OnUnlockFirstUnitSSS() {
    Collection().UnlockFirstUnitSSS = true;
    SavePlayerCollection();
}

void CampaignService::OnCheatEnemyAge(int ageId) {
    // Both are set together so that the selection never lies above the age reached. An argument of
    // 20 becomes 11.
    Collection().EnemyAgeReached = Collection().EnemyAgeSelected = std::clamp(ageId, MIN_AGE, MAX_AGE);
    SavePlayerCollection();
}

void CampaignService::OnCheatAllyAge(int ageId) {
    Collection().CurrentAge = std::clamp(ageId, MIN_AGE, MAX_AGE);
    SavePlayerCollection();
}

// The pointer to member picks which level rises, so both upgrades share one path. The spend is
// recorded with the old level: going from 4 to 5 is recorded as 4.
ResultCode CampaignService::Upgrade(int PlayerCampaignCollection::* level, const BigNumber& cost, SpendSource source,
                                    MessageId success) {
    if (!TrySpendGold(cost, source, Collection().*level)) {
        return {LogicCode::NOT_ENOUGH_RESOURCES};
    }
    ++(Collection().*level);
    SavePlayerCollection();
    MessageExtension::Pub(success, 1);
    return {};
}

bool CampaignService::HasBought(int characterId) const {
    return std::ranges::count(Collection().CharactersUnlocked, characterId) > 0;
}

}  // namespace Campaign
