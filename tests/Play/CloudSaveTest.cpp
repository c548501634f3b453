/*
 * Plays two devices that share one SQLite file as their cloud, and checks what each sign-in,
 * upload and conflict choice leaves in the dialogs, the device's save and that file. A test starts
 * a device with a known number of gems, acts through the interface, then compares the running
 * game's gems with those read straight from the database. Taps that start cloud work go through a
 * helper that collects the texts shown meanwhile, and the message checks read that collection, so
 * they speak of the latest such tap. Failures are switched on and off by console commands between
 * steps.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextInput.h"
#include "Platform/Value.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"
#include "Support/PlayTest.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>

namespace {

using Money::MoneyType;
using Platform::ValueMap;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Two devices on one cloud file. The number of gems tells their games apart.
class CloudSaveTest : public Testing::PlayTest {
protected:
    using Documents = std::map<std::string, std::string>;
    static constexpr int FIRST_GEMS = 111;
    static constexpr int SECOND_GEMS = 222;

    // The path is set before a start, and both devices read the same options, so they meet in one
    // file that also outlives restarts.
    CloudSaveTest() { options.CloudFile = cloud.Path() / "cloud.sqlite"; }

    // Ends at the save dialog, which SignIn needs. Calling it again with another folder amounts to
    // changing devices.
    void StartOn(const Testing::TempFolder& device, int gems) {
        options.DataFolder = device.Path();
        Start();
        auto& money = PlayerService::MoneyService();
        // Taking away the whole balance first makes the result exact: whatever the start loaded or
        // granted, 111 added to nothing is 111.
        money.SubMoney(MoneyType::gem, money.GetMoney(MoneyType::gem));
        money.AddMoney(MoneyType::gem, {Resource::UnitType::normal, gems});
        OpenSaveDialog();
    }

    void OpenSaveDialog() {
        UIService::OpenModal(UI::ModalType::modal_setting);
        Settle();
        Tap("modal_setting/saveLoadBtn");
    }

    // Both devices use the default name unless told otherwise, so the second sign-in reaches the
    // account that already has a game in the cloud.
    void SignIn(const std::string& name = "ada") {
        game->Tap("modal_save_load/bindingGoogleBtn");
        game->Type("sign_in_sheet/accountInput", name);
        TapAndWait("sign_in_sheet/continueBtn");
    }

    /// Leaves the first device's game in the cloud, and the second device at its save dialog.
    void UploadAndMoveToSecondDevice() {
        // The first device must sign in while the cloud is empty, or it would meet a conflict
        // instead of uploading.
        StartOn(data, FIRST_GEMS);
        SignIn();
        StartOn(secondDevice, SECOND_GEMS);
    }

    // Needs the conflict dialog open. The texts noted are those after the confirmation, not those
    // after the first tap.
    void Choose(const std::string& button) {
        Tap("modal_data_conflict/" + button);
        TapAndWait("modal_confirm/yesBtn");
    }

    /// Notes every text that shows while the tap's work goes on, toasts included.
    void TapAndWait(const std::string& path) {
        // Lets toasts of earlier steps go before the list is cleared, so that an old message is
        // not taken for the answer to this tap.
        game->Wait(3);
        seen.clear();
        game->Tap(path);
        // Four looks, 0.25 apart, cover a total of 1. A single look at the end could miss a toast
        // that has already gone.
        for (int step = 0; step < 4; ++step) {
            game->Wait(0.25);
            for (const auto& [where, text] : game->VisibleTexts()) {
                seen.push_back(text);
            }
        }
        Settle();
    }

    // Compares whole texts, so a message inside a longer one does not count. One toast may have
    // been noted up to four times, hence the test for more than zero.
    bool Saw(const char* key) const { return std::ranges::count(seen, LocalizeService::GetLocalizedString(key)) > 0; }
    // Rules out the success message beside the expected failure; other failures that show at the
    // same time are not looked for.
    void ExpectOnlyFailure(const char* key) const {
        EXPECT_TRUE(Saw(key)) << key;
        EXPECT_FALSE(Saw("data_saved"));
    }

    // Reads the running game, while CloudGems reads the database; the tests need both to tell a
    // change on the device from an upload.
    static int Gems() { return PlayerService::MoneyService().GetMoney(MoneyType::gem).GetValueInInteger(); }
    static std::string PlayerId() { return Singleton::Of<MyFirebase::FirebaseService>().GetPlayerId(); }

    // Returns the first two columns as key and value, so a query needs two columns without nulls,
    // and of rows with the same key the last one stays. Statements without rows, such as UPDATE,
    // give an empty map.
    Documents Query(const char* sql) const {
        Documents rows;
        sqlite3* database = nullptr;
        // Without the create flag a missing file is not made: the open fails and the result is
        // empty, which is how a cloud never written to reads as empty.
        if (sqlite3_open_v2(options.CloudFile.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            // Captures nothing, because only such a lambda converts to the plain function pointer
            // SQLite takes; the map comes in through the untyped pointer instead.
            const auto add = [](void* target, int, char** row, char**) {
                (*static_cast<Documents*>(target))[row[0]] = row[1];
                // Any other value would make SQLite stop after this row and report an abort.
                return 0;
            };
            EXPECT_EQ(sqlite3_exec(database, sql, add, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        }
        // Also runs after a failed open, since SQLite usually hands out a connection then too, and
        // it has to be released.
        sqlite3_close(database);
        return rows;
    }
    Documents Cloud() const { return Query("SELECT collection, body FROM documents"); }
    // A collection that is absent makes the lookup throw, which fails the test instead of passing
    // for an empty document.
    ValueMap Document(const std::string& collection) const { return ValueMap::FromJson(Cloud().at(collection)); }

    // Decodes the stored document with the game's own collection class, so the number has the same
    // form as the one from Gems.
    int CloudGems() const {
        Money::PlayerMoneyCollection money;
        money.Deserialize(Document("player_money"));
        return money.GetMoney(MoneyType::gem).GetValueInInteger();
    }

    // Members are built before the constructor's body runs, so the folder exists when the
    // constructor asks for its path.
    Testing::TempFolder cloud;
    Testing::TempFolder secondDevice;
    // Holds the texts from the last TapAndWait alone; a plain Tap leaves it as it was.
    std::vector<std::string> seen;
};

TEST_F(CloudSaveTest, TheFirstBindingUploadsEveryCollectionAndIsRemembered) {
    StartOn(data, FIRST_GEMS);
    Inspect("save_load");
    EXPECT_FALSE(Shows("saveLoadOnlineBtn") || Shows("copyPlayerIdBtn"));
    game->Tap("modal_save_load/bindingGoogleBtn");
    EXPECT_FALSE(game->CanTap("sign_in_sheet/continueBtn"));
    game->Type("sign_in_sheet/accountInput", "Ada");
    Inspect("sign_in");
    // Taken before the tap, so that the save time written by the upload must be later.
    const Engine::DateTime before = Engine::App().Time().UtcNow();
    TapAndWait("sign_in_sheet/continueBtn");

    EXPECT_TRUE(Saw("data_saved"));
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting"));
    EXPECT_EQ(CloudGems(), FIRST_GEMS);
    const std::string id = PlayerId();
    for (const Player::PlayerServiceBase* service : PlayerService::AllServices()) {
        EXPECT_EQ(Document(Engine::EnumName(service->CollectionName())).At("_id").As<std::string>(), id);
    }
    const ValueMap auth = Document("player_auth");
    // The typed "Ada" is stored in lower case, and a name without a domain gets "@localhost".
    EXPECT_EQ(auth.At("google_account_binding").As<std::string>(), "ada@localhost");
    EXPECT_EQ(auth.At("login_day_number").As<std::int64_t>(), 1);
    EXPECT_GT(auth.At("last_save_time").As<Engine::DateTime>(), before);
    // Comparing the whole map also catches a field too many or too few.
    EXPECT_EQ(Document("player_ads"), (ValueMap{{"_id", id},
                                                {"remove_ads_active", false},
                                                {"x2_speed_permanent_active", false},
                                                {"x2_speed_duration", 0.0},
                                                {"number_ads_rewarded_watched", 0}}));

    // The same data folder is started again, so the binding has to come back without a new
    // sign-in.
    Start();
    OpenSaveDialog();
    Inspect("save_load_connected");
    EXPECT_FALSE(game->CanTap("bindingGoogleBtn"));
    Tap("copyPlayerIdBtn");
    EXPECT_EQ(game->ClipboardText, id);
    // Binding an account that is already bound answers at once with 50, so nothing is waited for.
    EXPECT_EQ(PlayerService::AuthService().SignInAndBindingGoogle().Result().LogicCode, 50);
}

TEST_F(CloudSaveTest, KeepingTheDevicesGameReplacesTheClouds) {
    UploadAndMoveToSecondDevice();
    // Trimmed and in lower case this is "ada" again. Were it another account, its cloud would be
    // empty and no conflict would appear.
    SignIn("  ADA ");
    ASSERT_THAT(game->Modals(), ElementsAre("modal_setting", "modal_data_conflict"));
    Inspect("data_conflict");
    EXPECT_EQ(game->TextOf("localDataElement/gemTxt"), "222");
    EXPECT_EQ(game->TextOf("cloudDataElement/gemTxt"), "111");
    EXPECT_EQ(game->TextOf("localDataElement/lastTimeSaveTxt"), "");
    EXPECT_EQ(CloudGems(), FIRST_GEMS);

    // Neither failure closes the conflict dialog, so the same choice can be made three times
    // without signing in again.
    game->Execute("network off");
    Choose("selectLocalBtn");
    ExpectOnlyFailure("logic_code_2");
    game->Execute("network on");
    game->Execute("fail cloud-write");
    Choose("selectLocalBtn");
    ExpectOnlyFailure("logic_code_1");
    EXPECT_EQ(CloudGems(), FIRST_GEMS);

    game->Execute("fail none");
    Choose("selectLocalBtn");
    EXPECT_TRUE(Saw("data_saved"));
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting"));
    EXPECT_EQ(CloudGems(), SECOND_GEMS);
    // One gem more after the upload shows that the device goes on saving its own progress: 222 + 1
    // = 223 after the restart.
    PlayerService::MoneyService().AddMoney(MoneyType::gem, Resource::BigNumber::One());
    Start();
    EXPECT_EQ(Gems(), SECOND_GEMS + 1);
}

TEST_F(CloudSaveTest, TakingTheCloudsGameSurvivesLateSavesAndARestart) {
    UploadAndMoveToSecondDevice();
    // Two parts are missing from the cloud here, not damaged. Taking the cloud's game then gives
    // them their defaults: sound, switched off on the device below, is on again at the end.
    Query("DELETE FROM documents WHERE collection IN ('player_setting', 'player_campaign')");
    PlayerService::SettingService().ChangePlayerSetting(Setting::SettingType::sound, false);
    SignIn();
    Tap("selectCloudBtn");
    // A plain tap, because TapAndWait could run past the loading screen that the next step has to
    // catch.
    game->Tap("modal_confirm/yesBtn");
    WaitUntil([this] { return game->Screen() == "screen_loading"; });
    ASSERT_EQ(Gems(), SECOND_GEMS);
    // At this moment the services still hold the device's 222 gems. Saving them all now must not
    // overwrite the 111 just taken from the cloud.
    for (Player::PlayerServiceBase* service : PlayerService::AllServices()) {
        service->SavePlayerCollection();
    }

    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    EXPECT_EQ(Gems(), FIRST_GEMS);
    EXPECT_EQ(CloudGems(), FIRST_GEMS);
    EXPECT_TRUE(PlayerService::SettingService().GetPlayerSetting(Setting::SettingType::sound));
    EXPECT_EQ(Document("player_setting").At("_id").As<std::string>(), PlayerId());
    PlayerService::MoneyService().AddMoney(MoneyType::gem, Resource::BigNumber::One());
    Start();
    EXPECT_EQ(Gems(), FIRST_GEMS + 1);
}

TEST_F(CloudSaveTest, ACloudThatCannotBeReadIsNeverTakenForAnEmptyOne) {
    UploadAndMoveToSecondDevice();
    const Documents uploaded = Cloud();
    game->Execute("fail cloud-read");
    SignIn();
    ExpectOnlyFailure("logic_code_52");
    EXPECT_EQ(Cloud(), uploaded);

    // The user cannot be refreshed at the next start either.
    game = &Launch<Drive::Driver>();
    // Set before the main menu is reached, so that the start itself meets the failing read.
    game->Execute("fail cloud-read");
    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    game->Execute("fail none");
    OpenSaveDialog();

    // These bytes are no database. They must still be there afterwards, since a cloud taken for
    // empty would be overwritten by an upload.
    const std::string rubbish(4096, 'x');
    cloud.Write("cloud.sqlite", rubbish);
    TapAndWait("saveLoadOnlineBtn");
    ExpectOnlyFailure("logic_code_52");
    EXPECT_EQ(cloud.Read("cloud.sqlite"), rubbish);
    EXPECT_THAT(game->Modals(), Not(Contains("modal_data_conflict")));

    // Without its key the table could hold two rows for one document.
    std::filesystem::remove(options.CloudFile);
    sqlite3* database = nullptr;
    // This call creates the file that was just removed, and the table made in it has no primary
    // key.
    sqlite3_open(options.CloudFile.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE documents(collection TEXT, id TEXT, body TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    // Puts the uploaded documents back as they were, so the missing key is the one difference. The
    // bodies stand between single quotes and must not contain any.
    for (const auto& [collection, body] : uploaded) {
        Query(fmt::format("INSERT INTO documents VALUES ('{}', '{}', '{}')", collection, PlayerId(), body).c_str());
    }
    const Documents keyless = Cloud();
    TapAndWait("saveLoadOnlineBtn");
    ExpectOnlyFailure("logic_code_52");
    EXPECT_EQ(Cloud(), keyless);
    EXPECT_THAT(game->Modals(), Not(Contains("modal_data_conflict")));
    Start();
    EXPECT_EQ(Gems(), SECOND_GEMS);
}

TEST_F(CloudSaveTest, DamagedDocumentsAreKeptAndKeepingTheDevicesGameReplacesThem) {
    UploadAndMoveToSecondDevice();
    // Four kinds of damage: a document without its fields, text that is not JSON, a string where a
    // boolean belongs, and a quest state that is refused.
    const Documents damages{{"player_money", "{}"},
                            {"player_booster", "not json"},
                            {"player_setting", R"({"is_on_music": "yes"})"},
                            {"player_main_quest", R"({"current_main_quest": {"quest_id": 1, "quest_state": 9}})"}};
    for (const auto& [collection, body] : damages) {
        Query(fmt::format("UPDATE documents SET body = '{}' WHERE collection = '{}'", body, collection).c_str());
    }
    const Documents damaged = Cloud();
    // Setting a damaged document aside is itself a write to the cloud. While that fails, the
    // sign-in has to stop before anything is replaced.
    game->Execute("fail cloud-write");
    SignIn();
    ExpectOnlyFailure("logic_code_52");
    EXPECT_EQ(Cloud(), damaged) << "nothing replaces what could not be kept";
    game->Execute("fail none");

    // Taken before the second try, the one that succeeds in setting the documents aside, so their
    // times cannot be earlier.
    const Engine::DateTime found = Engine::App().Time().UtcNow();
    TapAndWait("saveLoadOnlineBtn");
    EXPECT_TRUE(std::ranges::count(seen, LocalizeService::GetLocalizedString("cloud_saves_set_aside", 4)) > 0);
    ASSERT_THAT(game->Modals(), ElementsAre("modal_setting", "modal_data_conflict"));
    EXPECT_EQ(game->TextOf("cloudDataElement/gemTxt"), "222") << "the device's gems stand in for the cloud's";
    Choose("selectLocalBtn");
    EXPECT_TRUE(Saw("data_saved"));
    EXPECT_EQ(CloudGems(), SECOND_GEMS);
    EXPECT_EQ(Document("player_setting").At("is_on_music").As<bool>(), true);

    EXPECT_EQ(Query("SELECT collection, body FROM damaged_documents"), damages);
    // The rows share the player's id, so the map folds them into one entry with the time of the
    // last row.
    for (const auto& [id, time] : Query("SELECT id, found FROM damaged_documents")) {
        EXPECT_EQ(id, PlayerId());
        EXPECT_GE(Engine::ParseDateTime(time), found);
    }
}

TEST_F(CloudSaveTest, TakingTheCloudsGameKeepsTheDevicesCopyOfADamagedPart) {
    StartOn(data, FIRST_GEMS);
    // Comes before the sign-in so that the upload carries it. Music off then marks the parts that
    // came from the cloud, as 222 gems mark the one that came from the device.
    PlayerService::SettingService().ChangePlayerSetting(Setting::SettingType::music, false);
    SignIn();
    StartOn(secondDevice, SECOND_GEMS);
    Query(R"(UPDATE documents SET body = '{"moneys": 7}' WHERE collection = 'player_money')");
    SignIn();
    // With a single damaged part the notice names it, where several are only counted.
    const std::string part = LocalizeService::GetLocalizedString("save_part_player_money");
    EXPECT_TRUE(std::ranges::count(seen, LocalizeService::GetLocalizedString("cloud_save_set_aside", part)) > 0);
    Inspect("data_conflict_damaged");

    Choose("selectCloudBtn");
    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    EXPECT_EQ(Gems(), SECOND_GEMS);
    EXPECT_FALSE(PlayerService::SettingService().GetPlayerSetting(Setting::SettingType::music));
    // The device's copy also went up to the cloud, in place of the damaged document.
    EXPECT_EQ(CloudGems(), SECOND_GEMS);
    EXPECT_EQ(Query("SELECT collection, body FROM damaged_documents"),
              (Documents{{"player_money", R"({"moneys": 7})"}}));
}

TEST_F(CloudSaveTest, TakingTheCloudsGameOnAFullDiskSaysSoAndWritesItOnceThereIsRoom) {
    UploadAndMoveToSecondDevice();
    SignIn();
    game->Execute("fail disk-write");
    // Causes a save that fails, so the warning shows once already. The wait lets it go, and what
    // Choose notes is a second showing.
    PlayerService::SettingService().ChangePlayerSetting(Setting::SettingType::sound, false);
    game->Wait(4);
    Choose("selectCloudBtn");
    EXPECT_TRUE(Saw("progress_not_saved")) << "again, although it was said when the disk filled";
    EXPECT_FALSE(Saw("logic_code_1"));
    EXPECT_FALSE(Saw("data_saved"));
    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    EXPECT_EQ(Gems(), FIRST_GEMS);
    game->Execute("fail none");
    // Gives the game time to write what it could not write before; the restart then reads the 111
    // gems from the disk.
    game->Wait(4);
    Start();
    EXPECT_EQ(Gems(), FIRST_GEMS);
}

TEST_F(CloudSaveTest, ABindingThatFailsSaysSoAndCanBeTriedAgain) {
    StartOn(data, FIRST_GEMS);
    // The moment of failure decides the code: offline before the tap gives 2, cancelling the sheet
    // 1000, and going offline with the sheet open 1001.
    game->Execute("network off");
    TapAndWait("bindingGoogleBtn");
    ExpectOnlyFailure("logic_code_2");
    game->Execute("network on");

    game->Tap("bindingGoogleBtn");
    // Calls the handler directly, so the second click arrives while the first sign-in is still
    // open.
    game->Require("bindingGoogleBtn").GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_FALSE(Shows("sign_in_sheet#2")) << "a second tap is ignored";
    // Clears out earlier errors, so that the list checked below holds just those of the cancelled
    // sign-in.
    TakeLog(Engine::LogLevel::error);
    TapAndWait("sign_in_sheet/cancelBtn");
    ExpectOnlyFailure("logic_code_1000");
    EXPECT_THAT(TakeLog(Engine::LogLevel::error),
                ElementsAre("[GOOGLE SIGN-IN] Platform.SignInError: The sign-in was cancelled",
                            "The sign-in was cancelled - status=canceled"))
        << "the failure first, then its status";

    game->Tap("bindingGoogleBtn");
    game->Type("accountInput", "ada");
    game->Execute("network off");
    TapAndWait("continueBtn");
    ExpectOnlyFailure("logic_code_1001");
    EXPECT_EQ(PlayerId(), "");
    game->Execute("network on");

    game->Execute("fail cloud-write");
    // The quotes and the semicolon would break a statement pasted together from the name.
    SignIn("o'brien\"; DROP TABLE documents");
    ExpectOnlyFailure("logic_code_1");
    EXPECT_THAT(Cloud(), IsEmpty());

    game->Execute("fail none");
    // The sign-in held although its upload failed, so uploading again needs no second sign-in.
    TapAndWait("saveLoadOnlineBtn");
    EXPECT_TRUE(Saw("data_saved"));
    EXPECT_EQ(CloudGems(), FIRST_GEMS);
    // Now the cloud has a game, and saving asks which one to keep even though this device uploaded
    // it.
    TapAndWait("saveLoadOnlineBtn");
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting", "modal_data_conflict"));
}

TEST_F(CloudSaveTest, AnAccountNameTakesOnlyWhatANameMayAndSaysWhatItLeftOut) {
    StartOn(data, FIRST_GEMS);
    game->Tap("modal_save_load/bindingGoogleBtn");
    const std::string note = "sign_in_sheet/accountInput/refusedNote";
    EXPECT_FALSE(Shows(note));
    game->Type("sign_in_sheet/accountInput", "<color=clear>Ada");
    // The characters <, = and > are left out and the rest stays, so "<color=clear>Ada" becomes
    // "colorclearAda".
    EXPECT_EQ(game->Require("sign_in_sheet/accountInput").GetComponent<Engine::TextInput>()->Value(), "colorclearAda");
    EXPECT_TRUE(Shows(note));
    Inspect("sign_in_refused");
    game->Type("sign_in_sheet/accountInput", "Ada.Lovelace+1@example.org");
    EXPECT_FALSE(Shows(note));
    TapAndWait("sign_in_sheet/continueBtn");
    // A name that brings its own domain keeps it, in lower case, and gets no "@localhost".
    EXPECT_EQ(Document("player_auth").At("google_account_binding").As<std::string>(), "ada.lovelace+1@example.org");
}

TEST_F(CloudSaveTest, AGuestNeverReachesTheCloudUntilAnAccountReplacesThem) {
    StartOn(data, FIRST_GEMS);
    const auto guest = PlayerService::AuthService().SignInAnonymous();
    WaitUntil([&] { return guest.IsDone(); });
    EXPECT_EQ(guest.Result().LogicCode, 0);
    const std::string guestId = PlayerId();
    EXPECT_NE(guestId, "");
    EXPECT_THAT(Cloud(), IsEmpty());

    SignIn();
    // The account gets an id of its own instead of taking over the guest's, and the uploaded
    // documents carry the new one.
    EXPECT_NE(PlayerId(), guestId);
    EXPECT_EQ(Document("player_money").At("_id").As<std::string>(), PlayerId());
}

TEST_F(CloudSaveTest, WithoutTheBackendTheGameStartsAndSigningInFails) {
    // Written before the start, so the game comes up with an empty deployment and has to reach its
    // save dialog all the same.
    assets.Write("deployment.json", "{}");
    StartOn(data, FIRST_GEMS);
    TapAndWait("bindingGoogleBtn");
    ExpectOnlyFailure("logic_code_1000");
    EXPECT_EQ(PlayerService::AuthService().SignInAnonymous().Result().LogicCode, 1);
    EXPECT_EQ(Singleton::Of<MyFirebase::FirebaseService>().GetEmail(), "");
}

}  // namespace
