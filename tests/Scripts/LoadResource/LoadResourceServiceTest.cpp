/*
 * Checks how LoadResourceService finds assets and turns JSON tables into typed config objects. The
 * fixture types name their columns in Bind; the loader fills them from the file, and Convert then
 * builds the keyed map that callers read. Each test writes its files first and calls Boot
 * afterwards, so that the service starts with those files in place. The tests cover the order of
 * lookup, conversion of values, sharing of a loaded table, and the text that locates a fault.
 */
#include "Scripts/LoadResource/LoadResourceService.h"

#include "Scripts/Resource/RarityType.h"
#include "Scripts/Resource/ResourceItemCsv.h"
#include "Support/StageTest.h"

#include <map>

// The name of a config class is the key of its file, so this one needs a namespace with a name.
namespace TableFixture {

struct ChestCsv {
    int id = 0;
    Resource::RarityType rarity = Resource::RarityType::common;
    Resource::BigNumber cost;
    std::vector<Resource::ResourceItemCsv> rewards;

    // Only id must be present in a row. The other columns keep their initial values when a row
    // leaves them out, so the row {"id": 2, "cost": 120} still has the rarity common and no
    // rewards.
    void Bind(CsvReader::Columns& columns) {
        columns.AddRequired("id", id);
        columns.Add("rarity", rarity);
        columns.Add("cost", cost);
        columns.Add("rewards", rewards);
    }
};

class ChestConfig final : public CsvReader::ConfigData {
public:
    // An optional tells a table without this column apart from one that says false.
    std::optional<bool> locked;
    std::map<Resource::RarityType, float> rates;
    std::map<int, ChestCsv> chestMap;

private:
    void Bind(CsvReader::Columns& columns) override {
        columns.Add("locked", locked);
        columns.Add("rates", rates);
        columns.Add("chests", _chests);
    }
    // Rows are keyed in file order and a later row replaces an earlier one with the same id: of
    // the two rows with id 2 below, the one with cost 120 stays.
    void Convert() override { CsvReader::KeyRows(chestMap, _chests, &ChestCsv::id); }

    std::vector<ChestCsv> _chests;
};

}  // namespace TableFixture

namespace {

using Engine::TextAsset;
using LoadResourceService::LoadAsset;
using LoadResourceService::LoadCsv;
using Resource::RarityType;
using TableFixture::ChestConfig;
using testing::HasSubstr;

using LoadResourceTest = Testing::StageTest;

// The key is the namespace and the class name joined by a dot, so renaming either one means
// changing this string too.
constexpr const char* TABLE = "TableFixture.ChestConfig.json";

TEST_F(LoadResourceTest, AnAssetIsFoundByKeyBeforeBuiltInPathOrNotAtAll) {
    assets.Write("both.json", "keyed");
    assets.Write("builtin/both.json", "built in");
    assets.Write("builtin/notes/only.json", "built in");
    assets.Write("broken.xml", "<Object");
    Boot();
    EXPECT_EQ(LoadAsset<TextAsset>("both")->Text, "keyed");
    EXPECT_EQ(LoadAsset<TextAsset>("notes/only")->Text, "built in");
    // The key exists here, but as text. Asking for it as another type gives an empty result
    // instead of throwing, just as an unknown key or a missing table does.
    EXPECT_FALSE(LoadAsset<Engine::SceneObject>("both"));
    EXPECT_FALSE(LoadAsset<TextAsset>("nowhere"));
    EXPECT_FALSE(LoadCsv<ChestConfig>());
    // An empty key counts as a wrong call and not as a missing asset, hence the exception.
    EXPECT_THROW(LoadAsset<TextAsset>(""), Engine::ArgumentNull);

    // An asset that exists but can't be parsed also comes back empty. The log entry with the file
    // name is what sets it apart from one that isn't there.
    EXPECT_FALSE(LoadAsset<Engine::SceneObject>("broken"));
    EXPECT_THAT(TakeLog(Engine::LogLevel::exception), testing::ElementsAre(HasSubstr("broken.xml")));
}

TEST_F(LoadResourceTest, ATableIsReadConvertedAndShared) {
    assets.Write(TABLE, R"({"locked": true, "rates": {"epic": 0.1}, "chests": [
        {"id": 2, "cost": 1},
        {"id": 1, "rarity": "epic", "cost": "1.5A", "rewards": [
            {"resourceType": "money", "resourceId": "gem", "resourceValue": 2500},
            {"resourceType": "pet", "resourceId": 7, "resourceValue": ["1A", 5]}]},
        {"id": 2, "cost": 120}]})");
    Boot();
    const auto config = LoadCsv<ChestConfig>();
    // The two results are compared as handles, so this holds only if the second call returns the
    // object that the first one built.
    EXPECT_EQ(config, LoadCsv<ChestConfig>());
    EXPECT_EQ(config->locked, true);
    EXPECT_EQ(config->rates.at(RarityType::epic), 0.1f);
    EXPECT_EQ(config->chestMap.at(2).cost.GetValueInInteger(), 120);
    EXPECT_EQ(config->chestMap.at(2).rarity, RarityType::common);

    const TableFixture::ChestCsv& chest = config->chestMap.at(1);
    EXPECT_EQ(chest.rarity, RarityType::epic);
    // The suffix A stands for thousands: 1.5 * 1000 = 1500. The same scale turns 2500 into "2.5A"
    // below.
    EXPECT_EQ(chest.cost.GetValueInInteger(), 1500);
    const Resource::ResourceItem gems = chest.rewards.at(0).ToResourceItem();
    EXPECT_EQ(gems.ResourceId, static_cast<int>(Money::MoneyType::gem));
    EXPECT_EQ(gems.ResourceBigNumber.GetValueTextInNormal(), "2.5A");
    // A list of amounts is added up: "1A" and 5 give 1000 + 5 = 1005.
    EXPECT_EQ(chest.rewards.at(1).ToResourceItem().ResourceBigNumber.GetValueInInteger(), 1005);
}

TEST_F(LoadResourceTest, AFaultInATableIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"chests": [)", ": [json.exception.parse_error"},
        {R"({"chest": []})", ", chest: unknown column; the columns are locked, rates, chests"},
        {R"({"chests": {"id": 1}})", ", chests: a list in [ ] is expected"},
        {R"({"chests": [{"id": 1}, {}]})", R"(, chests, row 2: the column "id" is missing)"},
        {R"({"chests": [{"id": 1.5}]})", R"(, chests, row 1, id: "1.5" is no int)"},
        {R"({"chests": [{"id": null}]})", ", chests, row 1, id: null is no value"},
        {R"({"chests": [{"id": 1, "rarity": "shiny"}]})", R"(, chests, row 1, rarity: "shiny" is no RarityType)"},
        {R"({"chests": [{"id": 1, "cost": "2AB"}]})", R"(, chests, row 1, cost: "2AB" is no BigNumber)"},
        {R"({"chests": [{"id": 1, "cost": -2}]})", R"(, chests, row 1, cost: "-2" is no BigNumber)"},
        {R"({"chests": [{"id": 1, "rewards": [{"value": 3}]}]})", ", chests, row 1, rewards, row 1, value: unknown"},
    };
    // Every round boots again so that the new text is read and no state is left from the round
    // before. The message starts with the file name, followed by the path to the fault. Rows count
    // from 1, so in [{"id": 1}, {}] the empty object is row 2.
    for (const auto& [table, message] : cases) {
        assets.Write(TABLE, table);
        Boot();
        EXPECT_THAT(LoadCsv<ChestConfig>,
                    testing::ThrowsMessage<Engine::ContentError>(HasSubstr(std::string{TABLE} + message)));
    }
}

}  // namespace
