/*
 * Collects the text keys that the game asks for and compares them with the string tables in both
 * directions. Keys come from three places: the Text elements of expanded templates, the source
 * code as matched by regular expressions, and the ids and names in the config tables. Each source
 * yields a set, and the sets are merged before the comparison, so a key may be asked for more than
 * once. A second test reads the text files as plain lines to find keys that are defined twice.
 */
#include "Content/ContentTest.h"
#include "Engine/Assets/StringTables.h"
#include "Engine/Assets/TemplateExpander.h"
#include "Engine/Host/Paths.h"
#include "Scripts/Booster/BoosterConfigData.h"
#include "Scripts/Character/StatType.h"
#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Item/ItemDataConfig.h"
#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Pet/PetConfigData.h"
#include "Scripts/Player/PlayerCollectionName.h"
#include "Scripts/Quest/QuestData.h"
#include "Scripts/Shop/ShopConfigData.h"

#include <fmt/format.h>

#include <regex>
#include <set>
#include <sstream>

namespace {

using Engine::App;
using Keys = std::set<std::string>;

/// The first group of each match in a file, from the lines that hold `mark`.
std::vector<std::string> Scan(const std::filesystem::path& file, std::string_view mark, const std::regex& pattern) {
    std::vector<std::string> found;
    std::istringstream lines{Engine::ReadFile(file)};
    for (std::string line; std::getline(lines, line);) {
        // Works line by line, so the mark and the whole match must stand on the same line.
        if (line.find(mark) != std::string::npos) {
            // The 1 selects the first group and the empty braces stand for the end iterator. The
            // matches point into line, so they are copied to strings before the next line
            // overwrites it.
            found.insert(found.end(), std::sregex_token_iterator(line.begin(), line.end(), pattern, 1), {});
        }
    }
    return found;
}

/// The same for the game's source files whose name starts with `prefix`.
Keys ScanCode(std::string_view prefix, std::string_view mark, const std::regex& pattern) {
    Keys found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::ProjectFolder() / "src")) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with(prefix)) {
            const auto inFile = Scan(entry.path(), mark, pattern);
            found.insert(inFile.begin(), inFile.end());
        }
    }
    // Without this, a moved folder or a pattern that has stopped matching would quietly drop a
    // whole source of keys.
    EXPECT_FALSE(found.empty()) << prefix << mark;
    return found;
}

// Elements of other kinds add no key themselves, but their children are still searched.
void AddTextKeys(const Engine::TemplateElement& element, Keys& keys) {
    if (const auto key = element.Attributes.find("key");
        element.Tag == "Text" && key != element.Attributes.end() && !key->second.empty()) {
        keys.insert(key->second);
    }
    for (const auto& child : element.Children) {
        AddTextKeys(child, keys);
    }
}

// The member's name is itself the key, so renaming an enum member means renaming its text. A
// member called none needs no text.
template <class Enum>
void AddMemberNames(Keys& keys) {
    for (const auto member : Engine::EnumValues<Enum>()) {
        if (Engine::EnumName(member) != "none") {
            keys.insert(Engine::EnumName(member));
        }
    }
}

class TextContentTest : public Testing::ContentTest {
protected:
    // Reads each template as it looks after expansion, not as it is written in its file.
    static Keys KeysOfTemplates() {
        Keys keys;
        Engine::TemplateExpander expander(App().Assets());
        for (const auto& [key, file] : App().Assets().Files()) {
            if (file.extension() == ".xml") {
                AddTextKeys(expander.Expand(key), keys);
            }
        }
        return keys;
    }

    static Keys KeysOfCode() {
        // Takes a literal only if a comma or a closing bracket follows.
        // GetLocalizedString("title") gives title, while GetLocalizedString("part_" + name) gives
        // nothing, since the literal is just a piece of the key.
        Keys keys = ScanCode("", "GetLocalizedString(", std::regex{R"re(GetLocalizedString\("(\w+)"[,)])re"});
        keys.merge(ScanCode("LocalizeConstant", "constexpr", std::regex{R"re("(\w+)")re"}));
        // A line that ends in = 12; gives 12, which is then put into the pattern for logic codes.
        for (const std::string& code : ScanCode("LogicCode", "constexpr", std::regex{R"(= (\d+);)"})) {
            keys.insert(fmt::format(LocalizeConstant::LOGIC_CODE, code));
        }
        for (const auto collection : Engine::EnumValues<Player::PlayerCollectionName>()) {
            keys.insert("save_part_" + Engine::EnumName(collection));
        }
        AddMemberNames<Character::StatType>(keys);
        AddMemberNames<Dungeon::DungeonType>(keys);
        AddMemberNames<Effect::EffectType>(keys);
        AddMemberNames<Quest::QuestType>(keys);
        AddMemberNames<Resource::RarityType>(keys);
        return keys;
    }

    static Keys KeysOfTables() {
        Keys keys;
        // A slot has a name of its own, and so has the soldier of each age in that slot.
        for (const int slot : SLOTS) {
            keys.insert(fmt::format(LocalizeConstant::CHARACTER_NAME, slot));
            for (const int age : AgeIds()) {
                keys.insert(fmt::format(LocalizeConstant::AGE_NAME, age));
                keys.insert(fmt::format(LocalizeConstant::CHARACTER_NAME, CampaignHelper::GetCharacterId(age, slot)));
            }
        }
        for (const int id : Table<Item::ItemDataConfig>().GetAllIds()) {
            keys.insert(fmt::format("item_name_{}", id));
        }
        for (const int id : Table<Pet::PetConfigData>().GetAllIds()) {
            keys.insert(fmt::format("pet_name_{}", id));
        }
        for (const auto& [id, booster] : Table<Booster::BoosterConfigData>().buffConfig) {
            keys.insert(booster.name);
        }
        // Generic over the offer maps, whose values need nothing but a name.
        const auto addTitles = [&](const auto& offers) {
            for (const auto& [id, offer] : offers) {
                keys.insert(offer.name);
            }
        };
        const auto& shop = Table<Shop::ShopConfigData>();
        addTitles(shop.shopPackData);
        addTitles(shop.shopSpecialData);
        addTitles(shop.shopGoldBuffData);
        return keys;
    }
};

TEST_F(TextContentTest, EveryKeyThatIsAskedForHasATextAndEveryTextIsAskedFor) {
    Keys asked = KeysOfTemplates();
    asked.merge(KeysOfCode());
    asked.merge(KeysOfTables());
    // Has to run before the quoted words are merged in below, because a quoted word that is no key
    // has no text and would fail here.
    for (const std::string& key : asked) {
        const std::string* text = App().Strings().Find(key);
        EXPECT_TRUE(text && !text->empty()) << "no text for " << key;
    }

    // The code also picks keys at run time, so any word that it quotes counts.
    asked.merge(ScanCode("", "\"", std::regex{R"re("(\w+)")re"}));
    // A text passes if its key was collected above or is quoted as a whole word somewhere in the
    // source.
    for (const auto& table : App().Strings().Tables()) {
        for (const auto& [key, text] : table.Entries) {
            EXPECT_TRUE(asked.contains(key)) << table.Name << ": nothing uses " << key;
        }
    }
}

// Reads the files as lines, because a JSON reader would keep only one of two entries in the same file.
TEST_F(TextContentTest, NoKeyIsDefinedTwice) {
    // The colon tells a key from a value: the line "ok": "Yes" gives ok but not Yes.
    const std::regex entry{R"re("(\w+)" *:)re"};
    std::map<std::string, std::string> homes;
    for (const auto& table : App().Strings().Tables()) {
        for (const auto& key : Scan(Engine::ProjectFolder() / "assets/texts/en" / table.Name, ":", entry)) {
            // The first file keeps the key, as emplace does not replace an entry. The message can
            // therefore name both homes, which are the same file if the key is repeated within it.
            EXPECT_TRUE(homes.emplace(key, table.Name).second) << key << ": " << homes[key] << " and " << table.Name;
        }
    }
    // If no line matched, the loop would have compared nothing and still passed.
    EXPECT_FALSE(homes.empty());
}

}  // namespace
