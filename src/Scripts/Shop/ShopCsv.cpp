/*
 * Maps config columns onto the shop's row types and converts rows into the reward and effect types
 * used elsewhere. Packs and special packs bind the shared offer columns before their own, and an
 * offer binds its rewards first. Gem and gold buff rows bind all their columns themselves.
 */
#include "Scripts/Shop/ShopCsv.h"

#include "Scripts/UnlockFeature/FeatureType.h"
#include "common/Columns.h"

namespace Shop {

void RewardsCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("rewards", rewards);
}

// Gives one item for each reward, in table order; repeated rewards are not merged.
std::vector<Resource::ResourceItem> RewardsCsv::GetRewards() const {
    std::vector<Resource::ResourceItem> items;
    items.reserve(rewards.size());
    for (const Resource::ResourceItemCsv2& reward : rewards) {
        items.push_back(reward.ToResourceItem());
    }
    return items;
}

void ShopOfferCsv::Bind(CsvReader::Columns& columns) {
    RewardsCsv::Bind(columns);
    columns.AddRequired("gameProductId", gameProductId);
    columns.Add("limit", limit);
    columns.Add("name", name);
    columns.AddRequired("order", order);
}

void ShopPackCsv::Bind(CsvReader::Columns& columns) {
    ShopOfferCsv::Bind(columns);
    columns.Add("packType", packType);
}

void ShopSpecialPackConditionCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("activateType", activateType);
    // activateType must be read before this test, because it decides how targetId is read. A
    // feature is read as a FeatureType and kept as its number, which ShopFeatureUnlockedActivater
    // casts back; the other kinds read a plain integer.
    if (activateType == ShopActivateType::feature_unlocked) {
        auto feature = UnlockFeature::FeatureType::none;
        // The column has to be filled during this call, since `feature` is a local that is copied
        // on the next line.
        columns.AddRequired("targetId", feature);
        targetId = static_cast<int>(feature);
    } else {
        columns.AddRequired("targetId", targetId);
    }
    columns.Add("targetValue", targetValue);
}

void ShopSpecialPackCsv::Bind(CsvReader::Columns& columns) {
    ShopOfferCsv::Bind(columns);
    // Being required, the duration must be given for an endless pack too, as
    // ShopConstant::ENDLESS.
    columns.AddRequired("duration", duration);
    columns.AddRequired("specialPackType", specialPackType);
    columns.Add("activeConditions", activeConditions);
}

// A gem row carries a single reward and does not bind the offer columns, so it has no `order` or
// `limit` to read.
void ShopGemCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("gameProductId", gameProductId);
    columns.AddRequired("reward", reward);
    columns.Add("icon", icon);
    columns.Add("isAd", isAd);
    columns.Add("bestValue", bestValue);
}

void GoldBuffEffectCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("effectType", effectType);
    columns.AddRequired("effectValue", effectValue);
    columns.AddRequired("effectCalculation", effectCalculation);
    columns.Add("effectTarget", effectTarget);
    columns.Add("effectTargetId", effectTargetId);
}

Effect::EffectData GoldBuffEffectCsv::ToEffectData() const {
    Effect::EffectData effect{effectType, effectValue, effectCalculation, effectTarget};
    // The target id is not among the four values given at construction, so it is set separately;
    // without this line the configured id would be lost.
    effect.effectTargetId = effectTargetId;
    return effect;
}

void ShopGoldBuffConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("id", id);
    columns.AddRequired("effects", effects);
}

// Keeps the effects in the order of the config; a row with an empty list gives an empty vector.
std::vector<Effect::EffectData> ShopGoldBuffConfigCsv::GetEffectData() const {
    std::vector<Effect::EffectData> data;
    data.reserve(effects.size());
    for (const GoldBuffEffectCsv& effect : effects) {
        data.push_back(effect.ToEffectData());
    }
    return data;
}

}  // namespace Shop
