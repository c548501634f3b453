/*
 * Checks the two lookups that depend on content: texts by key and language, and reward icons by
 * type and id. Texts come from tables written by the test, whereas the icons are expected among
 * the assets that the booted game brings along. A miss in either lookup gives a usable result, a
 * marked key or an empty handle, and doesn't throw.
 */
#include "Engine/Assets/StringTables.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Support/GameTest.h"

namespace {

using LocalizeService::GetLocalizedString;
using Resource::ResourceType;

using LocalizeTest = Testing::GameTest;

TEST_F(LocalizeTest, TextsComeFromTheFirstTableOfTheSelectedLanguage) {
    assets.Write("texts/en/a.json", R"({"test_score": "{1} of {0}"})");
    assets.Write("texts/en/b.json", R"({"test_score": "hidden"})");
    assets.Write("texts/de/a.json", R"({"test_score": "{1} von {0}"})");
    Boot();

    // Placeholders are numbered, so a translation may reorder them: {1} takes 2.5 and {0} takes
    // "ten". Table a.json wins over b.json, which has the same key.
    EXPECT_EQ(GetLocalizedString("test_score", "ten", 2.5f), "2.5 of ten");
    // Without arguments the text is returned unformatted, braces included. With too few arguments,
    // as in the last call of this group, formatting throws.
    EXPECT_EQ(GetLocalizedString("test_score"), "{1} of {0}");
    EXPECT_EQ(GetLocalizedString("test_absent", 1), "#test_absent");
    EXPECT_THROW(GetLocalizedString("test_score", 1), fmt::format_error);

    Engine::App().Strings().SetLocale("de");
    EXPECT_EQ(GetLocalizedString("test_score", std::vector<std::string>{"9", "3"}), "3 von 9");
}

TEST_F(LocalizeTest, EveryKindOfRewardHasItsIconAndAnUnknownOneHasNone) {
    Boot();
    const std::tuple<ResourceType, int, std::string_view> cases[] = {
        {ResourceType::money, 1, "gem"},
        {ResourceType::item, 28, "28"},
        {ResourceType::pet, 3, "3"},
        {ResourceType::auto_booster, 0, "auto_booster"},
        {ResourceType::x2_speed_permanent, 0, "x2_speed_permanent"},
        {ResourceType::remove_ad, 0, "remove_ads"},
        {ResourceType::buff_gold, 0, "icon_gold_buff"},
        {ResourceType::item, 9999, ""},
        {static_cast<ResourceType>(40), 0, ""},
    };
    for (const auto& [type, id, name] : cases) {
        const auto icon = LoadIconService::LoadIcon(type, id);
        // A missing icon is compared as an empty name, which lets the unknown id 9999 and the
        // unknown type 40 share the table with the others.
        EXPECT_EQ(icon ? icon->Name : "", name);
    }
    EXPECT_FALSE(LoadIconService::LoadSprite("gem", "no_such_atlas"));
}

}  // namespace
