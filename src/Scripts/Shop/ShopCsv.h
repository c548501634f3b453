#pragma once

#include "Scripts/Effect/EffectData.h"
#include "Scripts/Resource/ResourceItemCsv.h"
#include "Scripts/Shop/ShopConstant.h"

#include <cstdint>
#include <string>
#include <vector>

// The rows of the shop's tables.
namespace Shop {

/// A row that grants a list of rewards.
struct RewardsCsv {
    std::vector<Resource::ResourceItemCsv2> rewards;

    void Bind(CsvReader::Columns& columns);
    std::vector<Resource::ResourceItem> GetRewards() const;
};

/// The bonus for having taken any offer.
using FirstPurchaseRewardCsv = RewardsCsv;

/// What packs and special packs have in common.
struct ShopOfferCsv : RewardsCsv {
    /// The key of the catalogue, and of the saved count.
    std::string gameProductId;
    /// How often it can be taken.
    int limit = ShopConstant::UNLIMITED;
    /// The key of the title, and the end of the key of the card's own template.
    std::string name;
    int order = 0;

    void Bind(CsvReader::Columns& columns);
};

/// A pack or a gold-buff offer.
struct ShopPackCsv : ShopOfferCsv {
    PackType packType = PackType::none;

    void Bind(CsvReader::Columns& columns);
};

struct ShopSpecialPackConditionCsv {
    ShopActivateType activateType = ShopActivateType::feature_unlocked;
    /// A table names a feature: "pet".
    int targetId = 0;
    std::int64_t targetValue = 0;

    void Bind(CsvReader::Columns& columns);
};

/// A pack that goes on sale once, when all its conditions have held.
struct ShopSpecialPackCsv : ShopOfferCsv {
    /// The seconds that the sale lasts.
    std::int64_t duration = 0;
    SpecialPackType specialPackType = SpecialPackType::item_first_sale;
    std::vector<ShopSpecialPackConditionCsv> activeConditions;

    void Bind(CsvReader::Columns& columns);
    bool IsFirstSale() const { return specialPackType < SpecialPackType::shop_gold_buff_3; }
};

struct ShopGemCsv {
    std::string gameProductId;
    Resource::ResourceItemCsv2 reward;
    /// A sprite of the shop's atlas.
    std::string icon;
    bool isAd = false;
    bool bestValue = false;

    void Bind(CsvReader::Columns& columns);
    bool IsAds() const { return isAd; }
};

struct GoldBuffEffectCsv {
    Effect::EffectType effectType = Effect::EffectType::campaign_gold_earn;
    float effectValue = 0;
    Effect::CalculationType effectCalculation = Effect::CalculationType::none;
    Effect::EffectTarget effectTarget = Effect::EffectTarget::other;
    int effectTargetId = 0;

    void Bind(CsvReader::Columns& columns);
    Effect::EffectData ToEffectData() const;
};

struct ShopGoldBuffConfigCsv {
    /// The resource id of the buff_gold reward that grants it.
    int id = 0;
    std::vector<GoldBuffEffectCsv> effects;

    void Bind(CsvReader::Columns& columns);
    std::vector<Effect::EffectData> GetEffectData() const;
};

}  // namespace Shop
