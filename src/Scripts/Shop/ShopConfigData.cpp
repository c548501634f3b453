/*
 * Turns the shop's config tables into catalogues and answers queries over them. Bind ties each
 * table to a _needConvert vector, Convert builds the public maps from those vectors, and the
 * queries read only the maps, so they find nothing before Convert has run. Some queries return
 * copies, others pointers into a catalogue, which must not be kept across another Convert.
 */
#include "Scripts/Shop/ShopConfigData.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace Shop {
namespace {

// Sorts by way of a map keyed on `order`, holding pointers so that a row is copied only into the
// result. Rows with the orders 2, 1, 2 give two rows: the second, then the third, which has
// replaced the first.
template <class Row>
std::vector<Row> WithOrder(const Catalogue<Row>& catalogue) {
    std::map<int, const Row*> byOrder;
    for (const auto& [id, row] : catalogue) {
        byOrder[row.order] = &row;
    }
    std::vector<Row> rows;
    rows.reserve(byOrder.size());
    for (const auto& [order, row] : byOrder) {
        rows.push_back(*row);
    }
    return rows;
}

// Searches in table order and stops at the first match. The member pointer picks the column, so
// one search serves columns of different types. The result points at the catalogue's own row.
template <class Row, class Value>
const Row* FirstWith(const Catalogue<Row>& catalogue, Value Row::* column, Value value) {
    for (const auto& [id, row] : catalogue) {
        if (row.*column == value) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<ShopPackCsv> ShopConfigData::GetShopPacksWithOrder() const {
    return WithOrder(shopPackData);
}

std::vector<ShopPackCsv> ShopConfigData::GetShopGoldBuffWithOrder() const {
    return WithOrder(shopGoldBuffData);
}

std::vector<ShopSpecialPackCsv> ShopConfigData::GetShopSpecialPacksWithOrder() const {
    return WithOrder(shopSpecialData);
}

std::optional<ShopPackCsv> ShopConfigData::GetFirstPackOf(PackType packType) const {
    // Searches the sorted rows, so a row that lost its place to another with the same `order`
    // cannot be found here. The list is local, which is why the match is returned as a copy and
    // not as a pointer.
    const std::vector<ShopPackCsv> rows = GetShopPacksWithOrder();
    const auto found = std::ranges::find(rows, packType, &ShopPackCsv::packType);
    return found == rows.end() ? std::nullopt : std::optional{*found};
}

const ShopSpecialPackCsv* ShopConfigData::GetFirstSpecialPackOf(SpecialPackType specialPackType) const {
    return FirstWith(shopSpecialData, &ShopSpecialPackCsv::specialPackType, specialPackType);
}

const ShopSpecialPackCsv* ShopConfigData::GetShopSpecialPackData(const std::string& gameProductId) const {
    const auto found = shopSpecialData.find(gameProductId);
    return found == shopSpecialData.end() ? nullptr : &found->second;
}

const ShopGemCsv* ShopConfigData::GetGemFreePack() const {
    // If several gem rows are marked isAd, the first in the table is the free pack.
    return FirstWith(shopGemData, &ShopGemCsv::isAd, true);
}

// An unknown id gives no value, whereas a known id with no effects gives an empty vector. The
// effects are built anew on each call.
std::optional<std::vector<Effect::EffectData>> ShopConfigData::TryGetEffectDataFromBuffGold(int id) const {
    const auto found = goldBuffEffectConfig.find(id);
    return found == goldBuffEffectConfig.end() ? std::nullopt : std::optional{found->second.GetEffectData()};
}

void ShopConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("packs", _needConvertShopPackData);
    columns.Add("gems", _needConvertShopGemData);
    columns.Add("specialPacks", _needConvertShopSpecialData);
    columns.Add("goldBuffOffers", _needConvertShopGoldBuffData);
    columns.Add("goldBuffs", _needConvertBuffConfig);
    columns.Add("firstPurchase", _needConvertFirstPurchaseRewardData);
}

// The steps do not depend on each other, as each fills its own member from its own vector. An
// exception from one leaves the later ones undone.
void ShopConfigData::Convert() {
    ConvertShopPackData();
    ConvertShopGemData();
    ConvertShopSpecialData();
    ConvertShopGoldBuffData();
    ConvertBuffConfig();
    ConvertFirstPurchaseRewardData();
}

void ShopConfigData::ConvertShopPackData() {
    CsvReader::KeyRows(shopPackData, _needConvertShopPackData, &ShopPackCsv::gameProductId);
}

void ShopConfigData::ConvertShopGemData() {
    CsvReader::KeyRows(shopGemData, _needConvertShopGemData, &ShopGemCsv::gameProductId);
}

void ShopConfigData::ConvertShopSpecialData() {
    CsvReader::KeyRows(shopSpecialData, _needConvertShopSpecialData, &ShopSpecialPackCsv::gameProductId);
}

void ShopConfigData::ConvertShopGoldBuffData() {
    CsvReader::KeyRows(shopGoldBuffData, _needConvertShopGoldBuffData, &ShopPackCsv::gameProductId);
}

void ShopConfigData::ConvertBuffConfig() {
    // Without this, a second Convert would take the ids of the first for repeats and throw.
    goldBuffEffectConfig.clear();
    for (const ShopGoldBuffConfigCsv& row : _needConvertBuffConfig) {
        // A map's emplace refuses a key it already has, so a repeated id is reported instead of
        // being dropped unseen.
        if (!goldBuffEffectConfig.emplace(row.id, row).second) {
            throw Engine::ContentError("Shop.ShopConfigData.json",
                                       fmt::format("goldBuffs has the id {} twice", row.id));
        }
    }
}

void ShopConfigData::ConvertFirstPurchaseRewardData() {
    // Only the first row counts. An empty table leaves firstPurchaseRewardData as it was.
    if (!_needConvertFirstPurchaseRewardData.empty()) {
        firstPurchaseRewardData = _needConvertFirstPurchaseRewardData.front();
    }
}

}  // namespace Shop
