#pragma once

#include "Scripts/Shop/ShopCsv.h"
#include "common/ConfigData.h"

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Shop {

/// Offers by id, in the order of their table.
template <class Row>
using Catalogue = tsl::ordered_map<std::string, Row>;

/// Everything that the shop offers. A query for one row gives null when there is none.
class ShopConfigData final : public CsvReader::ConfigData {
public:
    // By rising `order`. Of the rows that share one, only the last is kept.
    std::vector<ShopPackCsv> GetShopPacksWithOrder() const;
    std::vector<ShopPackCsv> GetShopGoldBuffWithOrder() const;
    std::vector<ShopSpecialPackCsv> GetShopSpecialPacksWithOrder() const;

    /// The first of its type by `order`.
    std::optional<ShopPackCsv> GetFirstPackOf(PackType packType) const;
    /// The first of its type in the table.
    const ShopSpecialPackCsv* GetFirstSpecialPackOf(SpecialPackType specialPackType) const;
    const ShopSpecialPackCsv* GetShopSpecialPackData(const std::string& gameProductId) const;
    const ShopGemCsv* GetGemFreePack() const;
    std::vector<Resource::ResourceItem> GetFirstPurchaseRewards() const { return firstPurchaseRewardData.GetRewards(); }
    std::optional<std::vector<Effect::EffectData>> TryGetEffectDataFromBuffGold(int id) const;

    FirstPurchaseRewardCsv firstPurchaseRewardData;
    Catalogue<ShopPackCsv> shopPackData;
    Catalogue<ShopGemCsv> shopGemData;
    Catalogue<ShopSpecialPackCsv> shopSpecialData;
    Catalogue<ShopPackCsv> shopGoldBuffData;
    std::map<int, ShopGoldBuffConfigCsv> goldBuffEffectConfig;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;
    void ConvertShopPackData();
    void ConvertShopGemData();
    void ConvertShopSpecialData();
    void ConvertShopGoldBuffData();
    /// Throws ContentError for a repeated id.
    void ConvertBuffConfig();
    void ConvertFirstPurchaseRewardData();

    std::vector<ShopPackCsv> _needConvertShopPackData;
    std::vector<ShopGemCsv> _needConvertShopGemData;
    std::vector<ShopSpecialPackCsv> _needConvertShopSpecialData;
    std::vector<ShopPackCsv> _needConvertShopGoldBuffData;
    std::vector<FirstPurchaseRewardCsv> _needConvertFirstPurchaseRewardData;
    std::vector<ShopGoldBuffConfigCsv> _needConvertBuffConfig;
};

}  // namespace Shop
