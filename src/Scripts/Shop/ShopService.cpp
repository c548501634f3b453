/*
 * Purchases of packs, gold buff offers, special packs and gems run through Grant, which adds the
 * rewards, counts the offer, saves and shows what was given. A special pack moves from waiting to
 * on sale to ended: activaters built at reload report to OnSpecialPackActivate, which records the
 * start, and SettleSale later records the end. SetUp has to come first, because the other steps
 * read the tables it loads. The collection holds what is saved, while the activaters and the gold
 * buff summary are rebuilt from it and the tables at each reload.
 */
#include "Scripts/Shop/ShopService.h"

#include "Scripts/Effect/EffectService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Notification/NotificationService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/Shop/ShopActivaters.h"
#include "common/SingleBehaviour.h"

#include <algorithm>
#include <utility>

namespace Shop {
namespace {

using MessagePubSub::MessageId;
using MessagePubSub::NotificationType;
using Resource::EarnSource;
using Resource::ResourceFromType;

// Used when the bonus lists no reward of type item.
constexpr int DEFAULT_FIRST_PURCHASE_ITEM_ID = 26;

void PushNotification(NotificationType type) {
    Singleton::Of<Notification::NotificationService>().PushNotification(type);
}

}  // namespace

void ShopService::SetUp() {
    // Config() dereferences this pointer, and both a reload and a clock tick read it, so the
    // tables must be in place before the two calls below.
    _shopConfigData = LoadResourceService::LoadCsv<ShopConfigData>();
    PersistedService::SetUp();
    SingleBehaviour::Of<TimeManager::TimeUpdateService>().RegisterUpdateRealTime(this);
}

void ShopService::ReloadPlayerCollection() {
    // The exchange empties the member before anything is disposed, so a report that arrives
    // meanwhile finds no entry and activates nothing.
    for (const auto& [id, activaters] : std::exchange(_specialPacksActivaters, {})) {
        std::ranges::for_each(activaters, &ShopActivater::Dispose);
    }
    // Has to be read before the base call, which may put a collection in place where there was
    // none.
    const bool isReplacing = HasCollection();
    PersistedService::ReloadPlayerCollection();
    // The three steps below read the collection just loaded. Effects are reloaded last, once the
    // gold buff summary matches the new player.
    SettleSales();
    ReloadShopGoldBuffSummary();
    InitActivaters();
    if (isReplacing) {
        PlayerService::EffectService().ReloadEffects();
    }
}

void ShopService::UpdateRealTime(float) {
    SettleSales();
}

int ShopService::GetPackPurchasedNumber(const std::string& gameProductId) const {
    // A lookup that adds no entry: IsHavePurchasedAnyProduct takes any entry in PackBought as a
    // purchase. An offer without one counts as taken 0 times.
    const auto found = Collection().PackBought.find(gameProductId);
    return found == Collection().PackBought.end() ? 0 : found->second;
}

bool ShopService::IsSoldOut(const ShopOfferCsv& offer) const {
    // With a limit of 3, a count of 2 is still open and a count of 3 is sold out. UNLIMITED is
    // ruled out first, so it is not compared as a number.
    return offer.limit != ShopConstant::UNLIMITED && GetPackPurchasedNumber(offer.gameProductId) >= offer.limit;
}

void ShopService::OnPurchaseShopPack(const std::string& gameProductId) {
    // The id must be in the catalogue. Grant has counted and saved the purchase before the message
    // goes out, so listeners read the new count.
    Grant(gameProductId, GetShopPackData().at(gameProductId).GetRewards(), EarnSource::shop);
    MessageExtension::Pub(MessageId::shop_pack_purchase_success);
    PushNotification(NotificationType::first_purchase_can_receive);
}

void ShopService::OnPurchaseShopBuffGold(const std::string& gameProductId) {
    Grant(gameProductId, GetShopGoldBuffData().at(gameProductId).GetRewards(), EarnSource::shop);
    MessageExtension::Pub(MessageId::shop_pack_purchase_success);
    PushNotification(NotificationType::first_purchase_can_receive);
}

Base::ResultCode ShopService::OnPurchaseShopSpecialPack(const std::string& gameProductId) {
    const ShopSpecialPackCsv& pack = GetAllShopSpecialPackData().at(gameProductId);
    // IsOnSale is also false for a sold out pack, so here the limit holds even if the card did not
    // check it.
    if (!GetSpecialPackRemainTime(pack).IsOnSale) {
        return {Base::LogicCode::SHOP_SPECIAL_PACK_NOT_ON_SALE};
    }
    Grant(gameProductId, pack.GetRewards(), EarnSource::shop);
    MessageExtension::Pub(MessageId::shop_special_pack_purchase_success);
    PushNotification(NotificationType::first_purchase_can_receive);
    return {};
}

void ShopService::OnPurchaseShopGem(const std::string& gameProductId) {
    // Gems are counted in PackBought like packs, so buying them also opens the first purchase
    // bonus.
    Grant(gameProductId, {GetShopGemData().at(gameProductId).reward.ToResourceItem()}, EarnSource::shop_gem);
    PushNotification(NotificationType::first_purchase_can_receive);
}

void ShopService::Grant(const std::string& gameProductId, const std::vector<Resource::ResourceItem>& rewards,
                        EarnSource source) {
    ResourceService::AddAll(rewards, source, gameProductId, ResourceFromType::iap);
    Collection().OnPackBought(gameProductId);
    SavePlayerCollection();
    UIService::ShowRewards(rewards, false);
}

SaleTime ShopService::GetSpecialPackRemainTime(const ShopSpecialPackCsv& pack) const {
    const auto activated = Collection().SpecialPacksActivated.find(pack.gameProductId);
    // A pack that was not activated, is sold out or has been recorded as ended is off sale,
    // whatever its duration says.
    if (activated == Collection().SpecialPacksActivated.end() || IsSoldOut(pack) || HasSaleEnded(pack)) {
        return {};
    }
    if (pack.duration == ShopConstant::ENDLESS) {
        return {.IsOnSale = true};
    }
    const Engine::DateTime now = TimeService::CurrentTime();
    // With a duration of 3600 seconds and a start two hours ahead of now, the start is taken as
    // now and 3600 seconds remain, not 10800. This method only reads; SettleSale writes the
    // corrected start.
    const Engine::DateTime end = std::min(activated->second, now) + std::chrono::seconds{pack.duration};
    if (end <= now) {
        return {};
    }
    return {true, end - now};
}

TimeManager::TimeSpan ShopService::GetSaleRemainTime(const std::string& gameProductId) const {
    const auto pack = GetAllShopSpecialPackData().find(gameProductId);
    // An unknown id gives zero, and so does an endless sale, so zero alone does not tell that a
    // pack is off sale.
    return pack == GetAllShopSpecialPackData().end() ? TimeManager::TimeSpan::zero()
                                                     : GetSpecialPackRemainTime(pack->second).Remaining;
}

bool ShopService::HasSaleEnded(const ShopSpecialPackCsv& pack) const {
    return std::ranges::find(Collection().SpecialPacksEnded, pack.gameProductId) !=
           Collection().SpecialPacksEnded.end();
}

bool ShopService::SettleSale(const ShopSpecialPackCsv& pack) {
    const auto activated = Collection().SpecialPacksActivated.find(pack.gameProductId);
    if (activated == Collection().SpecialPacksActivated.end() || pack.duration == ShopConstant::ENDLESS ||
        HasSaleEnded(pack)) {
        // Nothing to settle: the pack has not started, has no end, or is already listed as ended.
        // The last test also keeps an id from being listed twice.
        return false;
    }
    const Engine::DateTime now = TimeService::CurrentTime();
    const bool isAhead = activated->second > now;
    if (isAhead) {
        activated->second = now;
    }
    // For 3600 seconds from 10:00, the sale runs at 10:59:59 and is over at 11:00:00, the same
    // edge as in GetSpecialPackRemainTime. A start that was moved back counts as a change even
    // though the sale goes on.
    if (activated->second + std::chrono::seconds{pack.duration} > now) {
        return isAhead;
    }
    Collection().SpecialPacksEnded.push_back(pack.gameProductId);
    return true;
}

void ShopService::SettleSales() {
    bool isSettled = false;
    for (const auto& [id, pack] : GetAllShopSpecialPackData()) {
        // The |= does not short-circuit, so each pack is settled even after an earlier one has
        // changed. One save then covers them all, and a tick without changes writes nothing.
        isSettled |= SettleSale(pack);
    }
    if (isSettled) {
        SavePlayerCollection();
    }
}

bool ShopService::IsSpecialPackCanActive(SpecialPackType specialPackType) const {
    const ShopSpecialPackCsv* pack = Config().GetFirstSpecialPackOf(specialPackType);
    return pack && GetSpecialPackRemainTime(*pack).IsOnSale;
}

bool ShopService::IsAnySpecialPackCanActive() const {
    return std::ranges::any_of(GetAllShopSpecialPackData(), [this](const auto& entry) {
        return !entry.second.IsFirstSale() && GetSpecialPackRemainTime(entry.second).IsOnSale;
    });
}

void ShopService::InitActivaters() {
    for (const auto& [id, pack] : GetAllShopSpecialPackData()) {
        // A pack with a recorded start is not registered again, so a sale that is running or over
        // cannot be restarted by its conditions.
        if (!Collection().SpecialPacksActivated.contains(id)) {
            RegisterActivateCondition(pack);
        }
    }
    // Starting comes after all registering, because a condition that already holds may report at
    // once and the pack's whole list must be there to be checked. The copy shares ownership of the
    // activaters, so they outlive the loop even if a report changes the member.
    for (const auto& [id, activaters] : Catalogue<Activaters>{_specialPacksActivaters}) {
        std::ranges::for_each(activaters, &ShopActivater::OnStart);
    }
}

void ShopService::RegisterActivateCondition(const ShopSpecialPackCsv& pack) {
    Activaters& activaters = _specialPacksActivaters[pack.gameProductId];
    // Old activaters are disposed before they are dropped, so that none goes on reporting for this
    // pack.
    std::ranges::for_each(activaters, &ShopActivater::Dispose);
    activaters.clear();
    for (const ShopSpecialPackConditionCsv& condition : pack.activeConditions) {
        activaters.push_back(ShopHelper::CreateAndGetShopActivater(condition.activateType));
        activaters.back()->InitData(pack.gameProductId, condition.targetId, condition.targetValue);
    }
}

void ShopService::OnSpecialPackActivate(const std::string& gameProductId, ShopActivater* activater) {
    if (activater) {
        activater->Dispose();
    }
    const auto found = _specialPacksActivaters.find(gameProductId);
    // With two conditions, the first report stops here because the other is not finished; the
    // second one passes and starts the sale.
    if (found == _specialPacksActivaters.end() || !std::ranges::all_of(found->second, &ShopActivater::IsFinished)) {
        return;
    }
    Collection().OnSpecialPackActivated(gameProductId);
    SavePlayerCollection();
    // Marks the packs popup as unseen again, so that the new sale can be shown in this run.
    FirstPacksSaleShowInSeason() = false;
    MessageExtension::Pub(MessageId::shop_special_pack_active_new);
}

int ShopService::GetItemIdFromFirstPurchase() const {
    const auto& rewards = Config().firstPurchaseRewardData.rewards;
    // Takes the first reward of type item, in table order.
    const auto item =
        std::ranges::find(rewards, Resource::ResourceType::item, &Resource::ResourceItemCsv2::resourceType);
    return item == rewards.end() ? DEFAULT_FIRST_PURCHASE_ITEM_ID : item->resourceId;
}

Base::ResultCode ShopService::OnClaimFirstPurchaseBonus() {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    if (IsFirstPurchaseReceived()) {
        return {Base::LogicCode::SHOP_FIRST_PURCHASED_ALREADY_RECEIVED};
    }
    if (!IsHavePurchasedAnyProduct()) {
        return {Base::LogicCode::SHOP_NOT_PURCHASED_ANY_PRODUCT};
    }
    const std::vector<Resource::ResourceItem> rewards = Config().GetFirstPurchaseRewards();
    ResourceService::AddAll(rewards, EarnSource::first_purchase, {}, ResourceFromType::iap);
    // The flag is set before the notification below, so a listener that asks
    // CanReceiveFirstPurchaseReward gets false.
    Collection().FirstPurchaseReceived = true;
    SavePlayerCollection();
    UIService::ShowRewards(rewards);
    PushNotification(NotificationType::first_purchase_can_receive);
    return {};
}

TimeManager::TimeSpan ShopService::GetRemainTimeToRefreshNewDay() const {
    return TimeService::GetRemainTimeToNextRefresh(Collection().TimeRefreshNewDay, Collection().DaysGiven);
}

Base::ResultCode ShopService::OnWatchedAdGetFreeGem() {
    if (!HasFreeGemsLeft()) {
        return {Base::LogicCode::SHOP_GEM_FREE_WATCH_AD_REACHED_LIMIT};
    }
    ++Collection().GemFreeWatchedAdNumber;
    SavePlayerCollection();
    const ShopGemCsv* offer = Config().GetGemFreePack();
    if (!offer) {
        return {Base::LogicCode::SHOP_NOT_HAVE_FREE_GEM_DATA};
    }
    const Resource::ResourceItem reward = offer->reward.ToResourceItem();
    // Goes around Grant, so free gems are not entered in PackBought and do not open the first
    // purchase bonus.
    ResourceService::Add(reward, EarnSource::shop_gem_free, {}, ResourceFromType::ads);
    UIService::ShowRewards({reward}, false);
    return {};
}

void ShopService::CheckRefreshNewDay() {
    PlayerShopCollection& shop = Collection();
    // Works on the same two fields that the countdown reads, and saves only when a new day was
    // given.
    if (TimeService::GiveNewDay(shop.TimeRefreshNewDay, shop.DaysGiven, [&] { shop.OnNewDayRefresh(); })) {
        SavePlayerCollection();
    }
}

void ShopService::DismissFreeGemNotice() {
    showNoticeFreeGem = true;
    PushNotification(NotificationType::shop_gem_free);
}

void ShopService::OnPurchaseGoldBuff(int idGoldBuff) {
    std::vector<int>& owned = Collection().ListIdGoldBuff;
    // Ids are kept unique because the summary adds the effects of each entry: an id listed twice
    // would count its buff double.
    if (std::ranges::find(owned, idGoldBuff) == owned.end()) {
        owned.push_back(idGoldBuff);
    }
    SavePlayerCollection();
    // The summary is rebuilt before the message, since IconShopGoldBuff reads it as soon as it
    // hears.
    ReloadShopGoldBuffSummary();
    MessageExtension::Pub(MessageId::shop_gold_buff_receive);
}

void ShopService::ReloadShopGoldBuffSummary() {
    // Built from nothing each time, so repeated calls do not pile up effects. An owned id without
    // effects in the tables adds none.
    _buffGoldAffectingSummary.clear();
    for (const int id : GetListIdShopGoldBuff()) {
        if (const auto effects = Config().TryGetEffectDataFromBuffGold(id)) {
            _buffGoldAffectingSummary.insert(_buffGoldAffectingSummary.end(), effects->begin(), effects->end());
        }
    }
}

}  // namespace Shop
