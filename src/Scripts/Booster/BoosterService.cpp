/*
 * Runs the player's boosters: starts them, counts their time down, and gathers the gem bonus that
 * each start can bring. Starts by hand and automatic ones both go through Activate, which changes
 * the collection but neither saves nor announces; that is left to the callers. AnnounceChange
 * rebuilds the summary of active effects and then tells the subscribers. The summary is derived
 * data, so it has to be rebuilt whenever a booster starts, runs out or the collection is replaced.
 */
#include "Scripts/Booster/BoosterService.h"

#include "Scripts/Ads/AdsService.h"
#include "Scripts/Booster/BoosterConfigData.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Notification/NotificationService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/TimeManager/TimeService.h"
#include "common/SingleBehaviour.h"

namespace Booster {
namespace {

using MessagePubSub::MessageId;

void PushGemDot() {
    Singleton::Of<Notification::NotificationService>().PushNotification(
        Notification::NotificationType::booster_gem_bonus_claimable);
}

}  // namespace

void BoosterService::SetUp() {
    // Loaded before the player's collection, because ReloadPlayerCollection looks up effects in
    // it.
    _boosterConfigData = LoadResourceService::LoadCsv<BoosterConfigData>();
    PersistedService::SetUp();
    // Catches a day that began while the game was closed; the subscription below handles those
    // that begin during play.
    CheckRefreshNewDay();
    SingleBehaviour::Of<TimeManager::TimeUpdateService>().RegisterUpdateRealTime(this);
    MessageExtension::Sub(this, MessageId::new_day, &BoosterService::CheckRefreshNewDay);
}

void BoosterService::ReloadPlayerCollection() {
    // Has to be asked before the base call, since afterwards a first load and a replacement look
    // the same.
    const bool isReplacing = HasCollection();
    PersistedService::ReloadPlayerCollection();
    if (isReplacing) {
        // A save from the cloud may be days old, and its gem limit with it.
        CheckRefreshNewDay();
        AnnounceChange();
    } else {
        // On the first load the summary is built without a message.
        ReloadBoosterBuffSummary();
    }
}

std::vector<int> BoosterService::GetActiveBoosters() const {
    std::vector<int> ids;
    for (const PlayerBooster& booster : Collection().GetActiveBoosters()) {
        ids.push_back(booster.Id);
    }
    return ids;
}

Base::ResultCode BoosterService::OnReceiveBooster(int id) {
    // A running booster is refused, not prolonged, and the refusal leaves level and bonus
    // untouched.
    if (GetPlayerBooster(id).IsRunning()) {
        return {Base::LogicCode::BOOSTER_IS_IN_USE_TIME};
    }
    Activate(id);
    SavePlayerCollection();
    AnnounceChange();
    MessageExtension::Pub(MessageId::booster_receive);
    return {};
}

Base::ResultCode BoosterService::OnClaimTotalGemHolding() {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    if (GetGemTotalHolding() <= 0) {
        return {Base::LogicCode::BOOSTER_GEM_TOTAL_NOT_HAVE_TO_CLAIM};
    }
    // The amount is taken into the reward before OnClaimGemHolding changes the holding.
    const Resource::ResourceItem reward{Resource::ResourceType::money, static_cast<int>(Money::MoneyType::gem),
                                        GetGemTotalHolding()};
    // The gems are booked as coming from a purchase when ads are removed or the automatic booster
    // is unlocked, and otherwise as coming from ads.
    const bool neededNoAds = PlayerService::AdsService().RemoveAdsActive() || IsUnlockedAutoBooster();
    ResourceService::Add(reward, Resource::EarnSource::booster, std::nullopt,
                         neededNoAds ? Resource::ResourceFromType::iap : Resource::ResourceFromType::ads);
    Collection().OnClaimGemHolding();
    SavePlayerCollection();
    UIService::ShowReward(reward);
    PushGemDot();
    return {};
}

void BoosterService::OnUnlockAutoBooster() {
    // Set first, because UpdateAutoBooster does nothing without it. The save below is needed even
    // when no booster started, to keep the unlock itself.
    Collection().UnlockAutoBooster = true;
    const bool started = UpdateAutoBooster();
    SavePlayerCollection();
    if (started) {
        AnnounceChange();
    }
    MessageExtension::Pub(MessageId::unlock_auto_booster);
}

void BoosterService::CheckRefreshNewDay() {
    PlayerBoosterCollection& boosters = Collection();
    if (TimeService::GiveNewDay(boosters.TimeRefreshDaily, boosters.DaysGiven, [&] { boosters.OnNewDayRefresh(); })) {
        SavePlayerCollection();
    }
}

void BoosterService::UpdateRealTime(float dt) {
    // Time does not count while there is no gameplay mode.
    if (Singleton::Of<Gameplay::GameplayController>().CurrentMode() == Gameplay::GameplayMode::none) {
        return;
    }
    // Ticks are gathered until 3 seconds are reached, and the next one takes them off together
    // with its own time. At 0.5 s a tick, six ticks gather 3 s and the seventh subtracts 3.5 s, so
    // none is lost.
    if (_deltaTime < BoosterConstant::TIME_CHECK) {
        _deltaTime += dt;
        return;
    }
    bool ranOut = false;
    // Subtracting comes before the automatic start, so a booster that has just run out can start
    // again in the same tick.
    const bool wasRunning = Collection().SubTimeUseBuff(_deltaTime + dt, ranOut);
    const bool started = UpdateAutoBooster();
    _deltaTime = 0;
    if (wasRunning || started) {
        SavePlayerCollection();
    }
    // Time that merely passes is saved but not announced, as the set of active effects is
    // unchanged.
    if (ranOut || started) {
        AnnounceChange();
    }
}

bool BoosterService::UpdateAutoBooster() {
    if (!IsUnlockedAutoBooster()) {
        return false;
    }
    bool started = false;
    // Starts each configured booster that is not running. The return value tells the caller
    // whether to save and announce.
    for (const int id : _boosterConfigData->GetAllBuffIds()) {
        if (!GetPlayerBooster(id).IsRunning()) {
            Activate(id);
            MessageExtension::Pub(MessageId::booster_receive);
            started = true;
        }
    }
    return started;
}

void BoosterService::CheckAddGemBonus() {
    // The limit is tested before adding. At 50 a start, the sixth of a day brings the count from
    // 250 to 300, and a seventh adds nothing.
    if (GetGemDailyHold() < BoosterConstant::GEM_DAILY_LIMIT) {
        Collection().GemDailyHold += BoosterConstant::GEM_BONUS_PER_BUFF;
        Collection().GemTotalHolding += BoosterConstant::GEM_BONUS_PER_BUFF;
    }
    PushGemDot();
}

void BoosterService::ReloadBoosterBuffSummary() {
    // Built anew from the active boosters, so effects of those that ran out drop away. A saved id
    // that the tables no longer have is passed over.
    _boosterAffectingSummary.clear();
    for (const PlayerBooster& booster : Collection().GetActiveBoosters()) {
        if (const auto effects = _boosterConfigData->TryGetEffectDataFromBooster(booster.Id, booster.Level)) {
            _boosterAffectingSummary.insert(_boosterAffectingSummary.end(), effects->begin(), effects->end());
        }
    }
}

void BoosterService::Activate(int id) {
    // The running time is the same for all boosters and comes from the common row.
    Collection().OnReceiveBuff(id, _boosterConfigData->commonConfig.duration);
    CheckAddGemBonus();
}

void BoosterService::AnnounceChange() {
    // Rebuilt before the message goes out, so that subscribers who ask for the effects get the new
    // ones.
    ReloadBoosterBuffSummary();
    MessageExtension::Pub(MessageId::booster_trigger_change);
}

}  // namespace Booster
