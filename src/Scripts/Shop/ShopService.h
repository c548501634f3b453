#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/Shop/PlayerShopCollection.h"
#include "Scripts/Shop/ShopConfigData.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

#include <memory>
#include <string>
#include <vector>

namespace Shop {

class ShopActivater;

struct SaleTime {
    bool IsOnSale = false;
    /// Zero too for a sale without end.
    TimeManager::TimeSpan Remaining{};
};

/// Grants the shop's offers and counts them, puts special packs on sale when their conditions have held, and keeps the
/// gold buffs that the player owns. It takes no payment. Once a second it holds the sales to the clock.
class ShopService final
    : public Player::PersistedService<PlayerShopCollection, Player::PlayerCollectionName::player_shop>,
      public TimeManager::IUpdateInRealTime {
public:
    void SetUp() override;
    void ReloadPlayerCollection() override;
    void UpdateRealTime(float dt) override;

    const ShopConfigData& Config() const { return *_shopConfigData; }
    const Catalogue<ShopPackCsv>& GetShopPackData() const { return Config().shopPackData; }
    const Catalogue<ShopGemCsv>& GetShopGemData() const { return Config().shopGemData; }
    const Catalogue<ShopSpecialPackCsv>& GetAllShopSpecialPackData() const { return Config().shopSpecialData; }
    const Catalogue<ShopPackCsv>& GetShopGoldBuffData() const { return Config().shopGoldBuffData; }

    int GetPackPurchasedNumber(const std::string& gameProductId) const;
    bool IsSoldOut(const ShopOfferCsv& offer) const;

    // Each grants and shows an offer of its catalogue. None looks at the limit: that is up to the offer's card.
    void OnPurchaseShopPack(const std::string& gameProductId);
    void OnPurchaseShopBuffGold(const std::string& gameProductId);
    /// Refuses a special pack that is not on sale, since its card may have outlived the sale.
    Base::ResultCode OnPurchaseShopSpecialPack(const std::string& gameProductId);
    void OnPurchaseShopGem(const std::string& gameProductId);

    /// Never more than the pack's duration, whatever the clock did: a sale that began ahead of it counts from now.
    SaleTime GetSpecialPackRemainTime(const ShopSpecialPackCsv& pack) const;
    /// The same of the pack of that id, for a countdown to follow; zero when it is not on sale.
    TimeManager::TimeSpan GetSaleRemainTime(const std::string& gameProductId) const;
    /// Whether the first pack of that type is on sale.
    bool IsSpecialPackCanActive(SpecialPackType specialPackType) const;
    /// Whether any pack is on sale that is not one of the two first sales.
    bool IsAnySpecialPackCanActive() const;
    /// The report of a condition that holds. The sale begins with the pack's last one.
    void OnSpecialPackActivate(const std::string& gameProductId, ShopActivater* activater);

    bool IsHavePurchasedAnyProduct() const { return !Collection().PackBought.empty(); }
    bool IsFirstPurchaseReceived() const { return Collection().FirstPurchaseReceived; }
    bool CanReceiveFirstPurchaseReward() const { return !IsFirstPurchaseReceived() && IsHavePurchasedAnyProduct(); }
    /// The item that the bonus's dialog describes.
    int GetItemIdFromFirstPurchase() const;
    Base::ResultCode OnClaimFirstPurchaseBonus();

    int GetWatchedAdNumber() const { return Collection().GemFreeWatchedAdNumber; }
    bool HasFreeGemsLeft() const { return GetWatchedAdNumber() < ShopConstant::SHOP_GEM_WATCH_AD_LIMIT; }
    TimeManager::TimeSpan GetRemainTimeToRefreshNewDay() const;
    /// Showing the ad is up to the caller.
    Base::ResultCode OnWatchedAdGetFreeGem();
    /// The views that show the free gems call this; the service does not watch the date.
    void CheckRefreshNewDay();
    /// Turns the dot of the free gems off for the rest of the run.
    void DismissFreeGemNotice();

    const std::vector<int>& GetListIdShopGoldBuff() const { return Collection().ListIdGoldBuff; }
    const std::vector<Effect::EffectData>& GetShopBuffGoldEffectSummary() const { return _buffGoldAffectingSummary; }
    /// Receives a buff_gold reward. A buff that is owned already counts once.
    void OnPurchaseGoldBuff(int idGoldBuff);

    // Whether each of the main menu's popups has been seen in this run.
    bool& FirstPurchaseShowInSeason() { return Collection().FirstPurchaseShowInSeason; }
    bool& FirstPetSaleShowInSeason() { return Collection().FirstPetSaleShowInSeason; }
    bool& FirstItemSaleShowInSeason() { return Collection().FirstItemSaleShowInSeason; }
    bool& FirstPacksSaleShowInSeason() { return Collection().FirstPacksSaleShowInSeason; }

    /// Whether the player has seen the free gems in this run.
    bool showNoticeFreeGem = false;

private:
    using Activaters = std::vector<std::shared_ptr<ShopActivater>>;

    bool HasSaleEnded(const ShopSpecialPackCsv& pack) const;
    /// Holds a pack's sale to the clock. One that began ahead of now, which only a clock that was wrong can have
    /// written, begins now instead; one that the clock has been seen past the end of has ended for good, whatever the
    /// clock says later. Whether it changed.
    bool SettleSale(const ShopSpecialPackCsv& pack);
    /// Settles every sale, and saves what changed.
    void SettleSales();
    void InitActivaters();
    void RegisterActivateCondition(const ShopSpecialPackCsv& pack);
    void ReloadShopGoldBuffSummary();
    void Grant(const std::string& gameProductId, const std::vector<Resource::ResourceItem>& rewards,
               Resource::EarnSource source);

    Engine::Ref<const ShopConfigData> _shopConfigData;
    std::vector<Effect::EffectData> _buffGoldAffectingSummary;
    /// The conditions of the packs that were still waiting at the last reload.
    Catalogue<Activaters> _specialPacksActivaters;
};

}  // namespace Shop
