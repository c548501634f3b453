/*
 * Turns one good save into many spoilt copies and plays the game on one of them at a time.
 * ListDamages reads the files of the save and the documents of its cloud database and hands them
 * to a Spoiler, which walks the JSON and appends to a shared list. PlayWithDamage starts from a
 * fresh copy of the save, puts one damage in, and takes the path for a file or for a document.
 * Both paths tell whether the game refused the data, and that answer decides whether the tour
 * follows.
 */
#include "monkey/Damage.h"

#include "Engine/Core/LogBook.h"
#include "Scripts/Base/LogicCode.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Player/PlayerCollectionName.h"
#include "monkey/Tester.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Monkey {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;
using SaveLoad::Store;
using Texts = std::map<std::string, std::string>;

// An object with this key is one value, a moment in time. It is replaced as a whole and never
// walked into like a record.
constexpr const char* TIMESTAMP = "$timestamp";

/// The first two columns of each row.
Texts Query(const fs::path& dataFolder, const char* sql, const std::vector<std::string>& parameters = {}) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open((dataFolder / "cloud.sqlite").c_str(), &database);
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // SQLite counts parameters from 1, hence the increment before use. SQLITE_STATIC makes it keep
    // the bare pointers, so the strings have to live until the statement is finalized.
    for (int index = 0; const std::string& parameter : parameters) {
        sqlite3_bind_text(statement, ++index, parameter.c_str(), -1, SQLITE_STATIC);
    }
    Texts rows;
    int status = SQLITE_OK;
    // An UPDATE gives no row and ends at once in SQLITE_DONE. A failed open or prepare leaves no
    // statement, and stepping none gives SQLITE_MISUSE, so those errors also end in the Fault
    // below.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto column = [&](int i) { return reinterpret_cast<const char*>(sqlite3_column_text(statement, i)); };
        rows[column(0)] = column(1);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return status == SQLITE_DONE ? rows : throw Fault(fmt::format("{}: {}", sql, sqlite3_errstr(status)));
}

Texts SaveFiles(const fs::path& dataFolder) {
    Texts files;
    for (const fs::path& file : fs::directory_iterator(dataFolder)) {
        // A copy that was set aside, such as "x.json.damaged-1", has the extension ".damaged-1"
        // and is left out.
        if (file.extension() == ".json") {
            files[file.stem()] = (std::ostringstream{} << std::ifstream(file).rdbuf()).str();
        }
    }
    return files;
}

/// What to put in the place of a value.
std::vector<Json> Replacements(const Json& value) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    if (value.is_boolean()) {
        return {nullptr, "yes", !value.get<bool>()};
    }
    if (value.is_number_integer()) {
        return {"7", 1.5, 0, -1, 77, 999'999, Int::max(), Int::min(), Long::max(), Long::min()};
    }
    // Integers are numbers too, so they have to be caught above. Of these values, 1e300 fits a
    // double but overflows a float.
    if (value.is_number()) {
        return {"7", 0.0, -1.5, 1e-40, 1e9, 3e38, -3e38, 1e300};
    }
    if (value.is_string()) {
        return {7, "", "unknown", "{0}<b>", std::string(5000, 'x')};
    }
    // For anything but an object `contains` is false, so that lists and null fall through to the
    // last line.
    if (value.contains(TIMESTAMP)) {
        const auto time = [](const Json& text) { return Json{{TIMESTAMP, text}}; };
        return {7, time(7), time("yesterday"), time("0001-01-01T00:00:00Z"), time("9999-12-31T23:59:59Z")};
    }
    return {nullptr, 7, Json::array(), Json::object(), Json::array({7})};
}

/// Lists the damages of one file or document.
class Spoiler {
public:
    // _root parses the text that _whole has just taken over, which works because _whole is
    // declared first. The list must outlive the Spoiler, which keeps a reference to it.
    Spoiler(Damage whole, std::vector<Damage>& damages)
        : _whole(std::move(whole)), _root(Json::parse(_whole.Text)), _damages(damages) {}

    // The first three damages spoil the text itself. The walk then begins at the empty pointer,
    // which is the root.
    void SpoilAll() {
        Add("is empty", "");
        Add("is cut off", _whole.Text.substr(0, _whole.Text.size() / 2));
        Add("is nested without end", std::string(100'000, '['));
        Spoil(Pointer{});
    }

private:
    void Spoil(const Pointer& place) {
        const Json& value = _root.at(place);
        for (const Json& replacement : Replacements(value)) {
            Json spoilt = _root;
            spoilt[place] = replacement;
            // A replacement can equal what it replaces, such as 0 for a 0 or [] for an empty list.
            // That copy would be no damage.
            if (spoilt.dump() != _root.dump()) {
                Add(fmt::format("{} = {:.40}", place.to_string(), replacement.dump()), spoilt.dump());
            }
        }
        if (!value.is_structured() || value.contains(TIMESTAMP)) {
            return;
        }
        // Goes down once for each shape. In the list [3, 5, 8] all members have the shape "entry",
        // so only the place "/0" below it is spoilt.
        std::set<std::string> seen;
        for (const auto& [name, member] : value.items()) {
            if (seen.insert(Shape(name, member)).second) {
                SpoilName(place, name);
                Spoil(place / name);
            }
        }
    }

    void SpoilName(const Pointer& place, const std::string& name) {
        const std::string path = (place / name).to_string();
        Json spoilt = _root.patch(Json::array({{{"op", "remove"}, {"path", path}}}));
        Add(path + " is missing", spoilt.dump());
        // The names of a map's entries are data; those of fields are covered by their absence.
        if (spoilt[place].is_object() && (std::isdigit(name.front()) != 0 || place.to_string().size() > 1)) {
            // The member is already gone from the copy, so its value comes from the untouched
            // root.
            spoilt[place]["7777"] = _root.at(place / name);
            Add(path + " is renamed", spoilt.dump());
        }
    }

    /// The same for the entries of one list or map, and for records of one class.
    static std::string Shape(const std::string& name, const Json& member) {
        // Plain values, times and empty records have no fields to compare, so the name decides.
        // Two records with the fields Id and Level both give "Id,Level," and count as one shape.
        if (!member.is_object() || member.empty() || member.contains(TIMESTAMP)) {
            return std::isdigit(name.front()) != 0 ? "entry" : name;
        }
        std::string fields;
        for (const auto& [field, value] : member.items()) {
            fields += field + ",";
        }
        return fields;
    }

    void Add(std::string change, std::string text) {
        _damages.push_back({_whole.Store, _whole.Name, std::move(change), std::move(text)});
    }

    Damage _whole;
    Json _root;
    std::vector<Damage>& _damages;
};

bool StartWithDamagedFile(Tester& tester, const Damage& damage, const fs::path& folder) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the game starts.
    std::ofstream(folder / (damage.Name + ".json")) << damage.Text;
    tester.Start();
    if (tester.SetAside().empty()) {
        return false;
    }
    // Exactly one file may be set aside, and it must be this one. The number is 1 because the
    // folder is a fresh copy.
    if (tester.SetAside().size() > 1 || !exists(folder / (damage.Name + ".json.damaged-1"))) {
        throw Fault("the damaged file is not the one that was kept: " + tester.SetAside().back());
    }
    const std::string notice = LocalizeService::GetLocalizedString(
        "save_set_aside", LocalizeService::GetLocalizedString("save_part_" + damage.Name));
    tester.WaitUntil(notice, [&] { return tester.Reads(notice); });
    return true;
}

/// The binding goes on with a damaged document as with none, keeps it and takes the device's copy in its place.
bool LoadDamagedDocument(Tester& tester, const Damage& damage, const fs::path& folder) {
    Query(folder, "UPDATE documents SET body = ? WHERE collection = ?", {damage.Text, damage.Name});
    tester.Start();
    tester.ReturnToMainMenu();
    for (const char* button : {"settingBtn", "saveLoadBtn", "saveLoadOnlineBtn"}) {
        tester.Tap(button);
    }
    const std::string notice = LocalizeService::GetLocalizedString(
        "cloud_save_set_aside", LocalizeService::GetLocalizedString("save_part_" + damage.Name));
    const std::string failure =
        LocalizeService::GetLocalizedString(fmt::format("logic_code_{}", Base::LogicCode::FAILED));
    // The notice may be gone before the dialog can be used, so a sighting in any round of the wait
    // counts.
    bool isRefused = false;
    tester.WaitUntil("the conflict dialog", [&] {
        if (tester.Reads(failure)) {
            throw Fault("the cloud's answer is a failure");
        }
        isRefused |= tester.Reads(notice);
        return tester.Game().Find("modal_data_conflict") && !tester.Game().IsInTransition();
    });
    tester.Tap("modal_data_conflict/selectCloudBtn");
    tester.Tap("modal_confirm/yesBtn");
    // The main menu may still be the screen at this point. Without seeing the loading first, the
    // next wait could be over before the reload has begun.
    tester.WaitUntil("the reload", [&] { return tester.Game().Screen() == "screen_loading"; });
    tester.WaitUntil("the main menu", [&] { return tester.Game().Screen() == "screen_main_menu"; });
    const Texts kept =
        Query(folder, "SELECT collection, body FROM damaged_documents WHERE collection = ?", {damage.Name});
    const Texts now = Query(folder, "SELECT collection, body FROM documents WHERE collection = ?", {damage.Name});
    const bool isKept = kept.contains(damage.Name) && kept.at(damage.Name) == damage.Text;
    // The notice and the kept copy must go together: either one alone is a fault. After a refusal
    // the document must also differ from the damaged text, and `at` throws if it is gone.
    if (isRefused != isKept || (isRefused && now.at(damage.Name) == damage.Text)) {
        throw Fault(isRefused ? "the damaged document is not kept, or not replaced" : "a readable document is kept");
    }
    return isRefused;
}

}  // namespace

std::string Damage::Description() const {
    return fmt::format("{} {} {}", Engine::EnumName(Store), Name, Change);
}

std::vector<Damage> ListDamages(const fs::path& lateSave) {
    const Texts files = SaveFiles(lateSave);
    const Texts documents = Query(lateSave, "SELECT collection, body FROM documents");
    // A collection without a file or a document would otherwise go untested without a word.
    for (const auto collection : Engine::EnumValues<Player::PlayerCollectionName>()) {
        if (const std::string name = Engine::EnumName(collection); !files.contains(name) || !documents.contains(name)) {
            throw Fault("the late save lacks " + name);
        }
    }
    std::vector<Damage> damages;
    // The maps are sorted by name and the files come before the documents, so the same save gives
    // the same list in the same order.
    for (const auto& [store, texts] : {std::pair{Store::device, files}, std::pair{Store::cloud, documents}}) {
        for (const auto& [name, text] : texts) {
            Spoiler({store, name, "", text}, damages).SpoilAll();
        }
    }
    return damages;
}

bool PlayWithDamage(const Damage& damage, const fs::path& lateSave, const Drive::Options& options, bool toursAlways) {
    // Deletes whatever the data folder holds, so it must never be the folder of the late save
    // itself. The copy takes the files directly in that folder, not those in folders below it.
    fs::remove_all(options.DataFolder);
    fs::copy(lateSave, options.DataFolder);
    Tester tester(options);
    const bool isRefused = damage.Store == Store::device ? StartWithDamagedFile(tester, damage, options.DataFolder)
                                                         : LoadDamagedDocument(tester, damage, options.DataFolder);
    // Data that was refused is no longer in play, so the tour would say little about it. Data that
    // was accepted has to carry the game through.
    if (!isRefused || toursAlways) {
        tester.Tour();
        // What the game has made of the data must be fit to be read again.
        tester.Start();
        if (!tester.SetAside().empty()) {
            throw Fault("the next start refuses it: " + tester.SetAside().front());
        }
    }
    tester.Quit();
    return isRefused;
}

}  // namespace Monkey
