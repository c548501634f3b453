/*
 * Drives the save layer by booting a game on a data folder, changing state through the player
 * services, closing it, and comparing the JSON files and the log. A collection is loaded at the
 * first use of a service, not in Boot, so a test can still set a fault between the two. The
 * switches behind Faults() play a full, slow or unreadable disk. A second Boot within a test first
 * closes the running game, which writes what is owed. The ArchiveTest cases need no game: they run
 * one Describe per type in both directions, under the key names of the device and of the cloud.
 */
#include "Engine/Async/Waits.h"
#include "Platform/Online.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Collectible/OwnedCollection.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyMessage.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Player/ServiceRegistry.h"
#include "Scripts/Resource/BigNumberCodec.h"
#include "Scripts/SaveLoad/FirestoreUtils.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/Setting/SettingService.h"
#include "Support/GameTest.h"
#include "monkey/Child.h"

#include <sys/stat.h>

#include <csignal>

namespace {

using Engine::LogLevel;
using MessagePubSub::MessageId;
using Platform::ValueMap;
using Player::PlayerCollectionName;
using SaveLoad::Store;
using Setting::SettingType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The stem of the name is also the key inside the file: player_setting.json holds
// {"player_setting": {...}}. A file that lacks this key counts as damaged.
constexpr const char* FILE_NAME = "player_setting.json";

// The helpers look up their service at each call instead of keeping a reference, so they stay
// right after a second Boot in the same test.
class SaveLayerTest : public Testing::GameTest {
protected:
    static bool Music() { return PlayerService::SettingService().GetPlayerSetting(SettingType::music); }
    static void SetMusic(bool on) { PlayerService::SettingService().ChangePlayerSetting(SettingType::music, on); }
    // Dereferences what it finds, so it may be called only while a booted game holds a SaveFiles.
    static Platform::SaveFiles& Files() { return *Engine::App().FindInstance<Platform::SaveFiles>(); }
};

TEST_F(SaveLayerTest, MissingFieldsTakeDefaultsAndUnknownOnesAreIgnored) {
    // IsOnSound is absent and must read as on, while Future matches no field and must not make the
    // file count as damaged.
    data.Write(FILE_NAME, R"({"player_setting": {"IsOnMusic": false, "Future": [1]}})");
    Boot();
    EXPECT_FALSE(Music());
    EXPECT_TRUE(PlayerService::SettingService().GetPlayerSetting(SettingType::sound));
}

TEST_F(SaveLayerTest, EveryDamagedFileIsKeptAndItsCollectionStartsAnew) {
    // The texts fail at different depths. The 100000 open brackets must be refused without
    // exhausting the stack, and {"player_setting": 3} is valid JSON of the wrong shape. Where
    // IsOnSound is "x", the good IsOnMusic beside it is dropped too: one wrong field condemns the
    // whole collection, so music is on again. The last two are sound JSON that lacks the key of
    // this collection.
    const std::string cases[] = {"",
                                 "not json",
                                 R"({"player_setting": {"IsOnMusic": fal)",
                                 "[]",
                                 std::string(100000, '['),
                                 R"({"player_setting": 3})",
                                 R"({"player_setting": {"IsOnMusic": false, "IsOnSound": "x"}})",
                                 "{}",
                                 R"({"player_money": {"Moneys": {}}})"};
    int number = 0;
    for (const std::string& damaged : cases) {
        data.Write(FILE_NAME, damaged);
        Boot();
        EXPECT_TRUE(Music());
        SetMusic(false);
        // The folder lives on through the loop and files set aside are not overwritten, so the
        // number grows with each pass, from .damaged-1 to .damaged-9.
        const std::string refuge = fmt::format("{}.damaged-{}", FILE_NAME, ++number);
        EXPECT_THAT(TakeLog(LogLevel::error), ElementsAre(HasSubstr(refuge)));
        EXPECT_EQ(data.Read(refuge), damaged);
        // Closing here finishes the write owed by SetMusic before the next pass puts its own
        // damaged text in the same place.
        Quit();
    }
}

TEST_F(SaveLayerTest, ALinkToNothingIsSetAsideAndTheSettingsStartAnew) {
    // Opening such a link reports a missing file, just as on a first start. The layer has to tell
    // the two apart, or the link would go unnoticed.
    std::filesystem::create_symlink(data.Path() / "gone", data.Path() / FILE_NAME);
    Boot();
    EXPECT_TRUE(Music());
    EXPECT_THAT(TakeLog(LogLevel::error), ElementsAre(HasSubstr("link to nothing")));
    // Asks about the link itself. A plain exists() follows the link to its missing target and
    // would be false even after a correct rename.
    EXPECT_TRUE(is_symlink(data.Path() / "player_setting.json.damaged-1"));
    EXPECT_THAT(SaveLoadOfflineModule::TakeDamagedFiles(), ElementsAre("player_setting"));
}

TEST_F(SaveLayerTest, AFileThatCannotBeReadNowIsToldButNeitherSetAsideNorWritten) {
    data.Write(FILE_NAME, R"({"player_setting": {"IsOnMusic": false}})");
    Boot();
    // Set after Boot and before the first Music(), which is when the file is read. An I/O error
    // says nothing about the content, so the file may still be good and must stay where it is.
    Files().Faults()->Unreadable[FILE_NAME] = EIO;
    EXPECT_TRUE(Music());
    // Two changes that would normally owe a write. Neither the frames nor the closing may put
    // these values over the stored false.
    SetMusic(false);
    SetMusic(true);
    stage->RunFrames(2);
    EXPECT_THAT(TakeLog(LogLevel::error), ElementsAre(HasSubstr("Input/output error")));
    EXPECT_THAT(SaveLoadOfflineModule::TakeUnreadableFiles(),
                ElementsAre(std::pair<std::string, std::string>{"player_setting", "Input/output error"}));
    Quit();
    EXPECT_EQ(data.Read(FILE_NAME), R"({"player_setting": {"IsOnMusic": false}})");
    EXPECT_FALSE(exists(data.Path() / "player_setting.json.damaged-1"));
}

TEST_F(SaveLayerTest, AFolderSyncThatFailsAfterSettingAFileAsideStillLetsItBeWrittenAgain) {
    data.Write(FILE_NAME, "not json");
    Boot();
    // The file is set aside during the Music() below, so the fault has to be in place before it.
    // The rename itself succeeds and only the folder sync after it fails, which must not leave the
    // collection barred from writing.
    Files().Faults()->FailingSyncs = 1;
    EXPECT_TRUE(Music());
    SetMusic(false);
    stage->Wait(4);
    EXPECT_THAT(TakeLog(LogLevel::error), Contains(HasSubstr("damaged-1")));
    Quit();
    EXPECT_EQ(data.Read("player_setting.json.damaged-1"), "not json");
    Boot();
    EXPECT_FALSE(Music());
}

TEST_F(SaveLayerTest, AGameThatClosesOnAFullDiskLeavesTheOldFileAndSaysSo) {
    Boot();
    SetMusic(true);
    // Two frames are enough for a save to be tried, so the text taken next is what the disk holds
    // with music on.
    stage->RunFrames(2);
    const std::string before = data.Read(FILE_NAME);
    Files().Faults()->IsFull = true;
    SetMusic(false);
    Quit();
    EXPECT_EQ(data.Read(FILE_NAME), before);
    // The write fails while the game closes, so the message is looked for in the log file that
    // outlives the game.
    EXPECT_THAT(data.Read("game.log"), HasSubstr("No space left"));
}

TEST_F(SaveLayerTest, OwedWritesAreTriedAgainWhileTheGameStandsStill) {
    Boot();
    SetMusic(true);
    Files().Faults()->IsFull = true;
    SetMusic(false);
    stage->RunFrames(2);
    Files().Faults()->IsFull = false;
    // Stops game time. The retry must therefore run on real time, or a paused game would hold its
    // owed writes back until it went on.
    Engine::App().Time().TimeScale = 0;
    stage->Wait(4);
    // Reads the file while the game still runs, so the write cannot be the work of the closing.
    EXPECT_EQ(
        ValueMap::FromJson(data.Read(FILE_NAME)).Find("player_setting")->As<ValueMap>().Find("IsOnMusic")->As<bool>(),
        false);
    TakeLog(LogLevel::error);
}

/// An action that spends gold, waits some frames, and only then gains an age.
Engine::Task<> SpendWaitAndEvolve(std::function<void()> between) {
    // Lives in the coroutine's frame and so stays open across the co_await until the task ends.
    // Saves made under it are held back until then, which makes the spending and the new age reach
    // the disk together or not at all.
    const SaveLoadOfflineModule::SaveScope scope;
    PlayerService::MoneyService().SubMoney(Money::MoneyType::gold, {Resource::UnitType::E, 1});
    // Spreads the action over several frames, so that a writer working by the frame would have the
    // chance to store the spent gold without the age.
    co_await Engine::DelayFrames(3);
    between();
    PlayerService::CampaignService().OnCheatAllyAge(2);
}

TEST_F(SaveLayerTest, AKillInTheMiddleOfAnActionKeepsNoneOfIt) {
    Boot();
    PlayerService::MoneyService().AddMoney(Money::MoneyType::gold, {Resource::UnitType::E, 500});
    Quit();
    const std::string gold = data.Read("player_money.json");
    // Runs the action in a process of its own, so that SIGKILL ends that process and not the test.
    // The 500 gold stored before is the state that has to survive.
    const Monkey::Child child(std::chrono::seconds{60}, [&] {
        Boot();
        // Once the frames in between have ended, and the writer has had every chance to write what they saved.
        SpendWaitAndEvolve([] {
            Files().WaitUntilIdle(10);
            std::raise(SIGKILL);
        }).Forget();
        // The action waits three frames, so five carry it past the kill. Reaching the return means
        // that the kill did not come, and the exit code then fails the check on Join, which
        // expects none.
        stage->RunFrames(5);
        return EXIT_FAILURE;
    });
    EXPECT_EQ(child.Join(), std::nullopt);
    EXPECT_EQ(data.Read("player_money.json"), gold);

    Boot();
    // The same action without the kill. It shows that a finished action does change the money file
    // and the age, so the equality above is owed to the kill and not to an action that saves
    // nothing.
    SpendWaitAndEvolve([] {}).Forget();
    stage->RunFrames(5);
    Quit();
    EXPECT_NE(data.Read("player_money.json"), gold);
    Boot();
    EXPECT_EQ(PlayerService::CampaignService().CurrentAge(), 2);
}

TEST_F(SaveLayerTest, WhatWaitsForTheWriterIsMergedIntoOneCommitOfTheNewestTexts) {
    Boot();
    // A slow commit keeps the writer busy with the first text while the other two calls arrive and
    // wait.
    Files().Faults()->IsSlow = true;
    // Commits made since Boot are subtracted, so that only those of the three calls below are
    // counted.
    const int before = Files().Measured().Commits;
    Files().Hand({{"a.json", "1"}}).Forget();
    Files().Hand({{"a.json", "2"}, {"b.json", "1"}}).Forget();
    Files().Hand({{"b.json", "2"}}).Forget();
    ASSERT_TRUE(Files().WaitUntilIdle(10));
    EXPECT_EQ(data.Read("a.json"), "2");
    EXPECT_EQ(data.Read("b.json"), "2");
    // At most two: {a: 1} may go out alone, and {a: 2, b: 1} and {b: 2} then merge into {a: 2, b:
    // 2}. If the writer had not yet taken up the first text, one commit may hold everything, hence
    // no exact count.
    EXPECT_LE(Files().Measured().Commits - before, 2);
}

TEST_F(SaveLayerTest, TheSharedFileHoldsEntriesSideBySideAndLosesOnlyTheOneDeleted) {
    const auto read = [](const std::string& name) {
        std::optional<ValueMap> found;
        // The callback runs only if the entry exists, so an absent name leaves found empty and the
        // lambda returns nullopt.
        SaveLoadOfflineModule::LoadFromDevice(name, [&](const ValueMap& entry) { found = entry; });
        return found;
    };
    Boot();
    EXPECT_EQ(read("first"), std::nullopt);
    SaveLoadOfflineModule::SaveToDevice("first", ValueMap::FromJson(R"({"a": 1})"));
    SaveLoadOfflineModule::SaveToDevice("second", ValueMap::FromJson(R"({"b": 2})"));
    Quit();
    Boot();
    EXPECT_EQ(read("first"), ValueMap::FromJson(R"({"a": 1})"));
    SaveLoadOfflineModule::DeleteFromDevice("first");
    // Deleting a name that was not saved must change nothing: the file below still holds exactly
    // the second entry.
    SaveLoadOfflineModule::DeleteFromDevice("never saved");
    Quit();
    EXPECT_EQ(ValueMap::FromJson(data.Read("save.json")), ValueMap::FromJson(R"({"second": {"b": 2}})"));
    Boot();
    EXPECT_EQ(read("first"), std::nullopt);
    EXPECT_EQ(read("second"), ValueMap::FromJson(R"({"b": 2})"));
    // An entry that is missing from the shared file is an ordinary answer and must not be reported
    // as damage.
    EXPECT_THAT(SaveLoadOfflineModule::TakeDamagedFiles(), testing::IsEmpty());
}

TEST_F(SaveLayerTest, AGameThatClosesOnASlowDiskWaitsForItsLastCommitAndSaysSo) {
    Boot();
    Files().Faults()->IsSlow = true;
    // The setting and the gems belong to different collections, and both are still owed when Quit
    // begins. Closing has to wait for the slow commit, or the next Boot would miss one of them.
    SetMusic(false);
    PlayerService::MoneyService().AddMoney(Money::MoneyType::gem, 5);
    Quit();
    EXPECT_THAT(data.Read("game.log"), HasSubstr("closing waited"));
    Boot();
    EXPECT_FALSE(Music());
    EXPECT_TRUE(PlayerService::MoneyService().IsHaveEnoughMoney(Money::MoneyType::gem, 5));
}

TEST_F(SaveLayerTest, APipeInAFilesPlaceIsSetAsideAndTheStartGoesOn) {
    // Opening a pipe to read blocks until something opens it to write. The layer must see that
    // this is no regular file before it opens it in that way, or the start would hang here.
    ASSERT_EQ(mkfifo((data.Path() / FILE_NAME).c_str(), 0644), 0);
    Boot();
    EXPECT_TRUE(Music());
    EXPECT_THAT(TakeLog(LogLevel::error), ElementsAre(HasSubstr("no regular file")));
    EXPECT_THAT(SaveLoadOfflineModule::TakeDamagedFiles(), ElementsAre("player_setting"));
    SetMusic(false);
    Boot();
    EXPECT_FALSE(Music());
}

// One case of well-formed JSON with a value that the game cannot hold. Value becomes the name of
// the test, File is the collection file to plant and Content its text.
struct OutOfDomain {
    const char* Value;
    const char* File;
    const char* Content;
};

// Apart from SaveLayerTest because TEST_P needs a fixture that carries a parameter.
class ValuesOutOfTheirDomain : public Testing::GameTest, public testing::WithParamInterface<OutOfDomain> {};

TEST_P(ValuesOutOfTheirDomain, AreDamage) {
    data.Write(GetParam().File, GetParam().Content);
    Boot();
    // Asking for the settings creates all services and loads their files, so damage in
    // player_pet.json, say, is found although nothing here asks for pets.
    PlayerService::SettingService();
    EXPECT_THAT(SaveLoadOfflineModule::TakeDamagedFiles(),
                ElementsAre(std::filesystem::path{GetParam().File}.stem().string()));
    EXPECT_EQ(data.Read(GetParam().File + std::string{".damaged-1"}), GetParam().Content);
    TakeLog(LogLevel::error);
}

// The values have the right JSON type but break a rule of the game: PetEquippingId 777 names a pet
// that is not among those owned, and a stored pet level of 0 lies below the first. The lambda
// names each case after its Value, which gtest wants unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , ValuesOutOfTheirDomain,
    testing::Values(
        OutOfDomain{"ACurrencyUnderAnotherOne", "player_money.json",
                    R"({"player_money": {"Moneys": {"gem": {"MoneyType": 99, "Value": {"normal": 5.0}}}}})"},
        OutOfDomain{"AQuestBeyondTheChain", "player_main_quest.json",
                    R"({"player_main_quest": {"CurrentMainQuest": {"QuestId": 99999}}})"},
        OutOfDomain{"APetInBattleThatIsNotOwned", "player_pet.json", R"({"player_pet": {"PetEquippingId": 777}})"},
        OutOfDomain{"AnItemLevelBeyondTheLast", "player_item.json",
                    R"({"player_item": {"ItemOwned": {"1": {"Id": 1, "Number": 0, "Level": 9999}}}})"},
        OutOfDomain{"APetLevelBelowTheFirst", "player_pet.json",
                    R"({"player_pet": {"PetOwned": {"1": {"Id": 1, "Number": 0, "Level": 0}}}})"},
        OutOfDomain{"ATutorialStepBeyondItsSteps", "player_tutorial.json",
                    R"({"player_tutorial": {"Tutorials": {"first_tutorial":
                        {"TutorialFeatureType": "first_tutorial", "Step": 99}}}})"},
        OutOfDomain{"ANegativeTimeOfDoubleSpeed", "player_ads.json", R"({"player_ads": {"X2SpeedDuration": -5.0}})"}),
    [](const auto& info) { return info.param.Value; });

TEST_F(SaveLayerTest, AFailedWriteLeavesTheOldFileAndTheNextSaveTriesAgain) {
    Boot();
    SetMusic(true);
    const std::string before = data.Read(FILE_NAME);
    const auto draft = data.Path() / "player_setting.json.tmp";
    // The layer writes to this draft before it replaces the real file. Writing to /dev/full fails
    // with "No space left", so the failure strikes before the old file is touched.
    std::filesystem::create_symlink("/dev/full", draft);
    SetMusic(false);
    stage->RunFrames(2);
    EXPECT_THAT(TakeLog(LogLevel::error), Contains(HasSubstr("No space left")));
    EXPECT_EQ(data.Read(FILE_NAME), before);

    std::filesystem::remove(draft);
    // Only the sound is changed, yet the music setting whose write failed must be stored with it,
    // because a save writes the whole collection.
    PlayerService::SettingService().ChangePlayerSetting(SettingType::sound, true);
    Boot();
    EXPECT_FALSE(Music());
}

TEST_F(SaveLayerTest, AWriteThatFailedIsTriedAgainWithoutAnotherChangeUntilItIsWritten) {
    const auto fillDisk = [](bool isFull) { Files().Faults()->IsFull = isFull; };
    Boot();
    SetMusic(true);
    const std::string before = data.Read(FILE_NAME);
    fillDisk(true);
    SetMusic(false);
    stage->Wait(10);
    EXPECT_EQ(data.Read(FILE_NAME), before);
    EXPECT_THAT(TakeLog(LogLevel::error), Contains(HasSubstr(".json.tmp: No space left")).Times(1))
        << "once, however often it fails";

    fillDisk(false);
    // Nothing is changed while waiting, so a new text in the file can only come from the retry.
    stage->Wait(5);
    EXPECT_NE(data.Read(FILE_NAME), before);

    // The last try is when the game closes.
    fillDisk(true);
    SetMusic(true);
    fillDisk(false);
    Boot();
    EXPECT_TRUE(Music());
}

TEST_F(SaveLayerTest, ASecondCopyOfTheGameIsRefused) {
    Boot();
    // The running game holds the folder for itself, so a second SaveFiles on it throws. After Quit
    // the hold is released and the same construction succeeds.
    EXPECT_THROW(Platform::SaveFiles{data.Path()}, std::runtime_error);
    Quit();
    EXPECT_NO_THROW(Platform::SaveFiles{data.Path()});
}

// A service that reaches for the first and the last of the three probes during its own SetUp, one
// of which may be itself or not set up yet. Name serves as its identity in the registry.
template <PlayerCollectionName Name>
struct Probe : Player::PersistedService<Player::BasePlayerCollection, Name> {
    void SetUp() override {
        using First = Probe<PlayerCollectionName::player_auth>;
        using Last = Probe<PlayerCollectionName::player_pet>;
        auto& registry = Engine::App().Instance<Player::ServiceRegistry>();
        ++SetUps;
        // For player_auth this asks for itself and for player_pet, which comes later; for
        // player_pet it is the other way round. Neither request may set up a service a second time
        // or change its place.
        Neighbours = {&registry.Get<First>(), &registry.Get<Last>()};
    }
    int SetUps = 0;
    // Not owned; the test compares these addresses with those in the registry.
    std::vector<Player::PlayerServiceBase*> Neighbours;
};

TEST_F(SaveLayerTest, ServicesMayReachEachOtherWhileTheyAreSetUpWithoutChangingTheOrder) {
    using enum PlayerCollectionName;
    Boot();
    auto& registry = Engine::App().Instance<Player::ServiceRegistry>();
    // Nothing has asked PlayerService for a service yet, so the registry holds just these three
    // and the indexes 0 to 2 below are theirs.
    registry.Add<Probe<player_auth>>();
    registry.Add<Probe<player_ads>>();
    registry.Add<Probe<player_pet>>();
    registry.SetUpAll();
    auto& last = registry.Get<Probe<player_pet>>();
    EXPECT_EQ(registry.All()[1]->CollectionName(), player_ads);
    EXPECT_THAT(last.Neighbours, ElementsAre(registry.All()[0], registry.All()[2]));
    EXPECT_EQ(last.SetUps, 1);
}

TEST_F(SaveLayerTest, TheFirstUseOfAnyServiceCreatesAllFifteenInTheirOrder) {
    using enum PlayerCollectionName;
    Boot();
    Music();
    // A second service after the first use, to show that asking again adds no duplicates to the
    // list.
    PlayerService::EffectService();
    std::vector<PlayerCollectionName> names;
    for (const auto* service : Engine::App().Instance<Player::ServiceRegistry>().All()) {
        names.push_back(service->CollectionName());
    }
    EXPECT_THAT(names, ElementsAre(player_auth, player_ads, player_money, player_campaign, player_item, player_dungeon,
                                   player_main_quest, player_tutorial, player_shop, player_setting, player_gift_code,
                                   player_booster, player_daily_quest, player_pet, player_in_app_review));
    EXPECT_EQ(PlayerService::AllServices().at(9), &PlayerService::SettingService());
}

// A sample record for the archive. Field takes the device key, the cloud key and the member, and
// may take a value to use when the key is absent.
struct Switch : SaveLoad::IFirestoreDeserialize {
    void Describe(SaveLoad::Archive& archive) override {
        archive.Field("Type", "type", Type);
        // A cloud record without a level reads as 0, while a Switch made in code starts at 1.
        archive.Field("Level", "level", Level, 0);
        archive.Field("Share", "share", Share);
        // Must follow the Level field, since it judges the value just read. A level of -1 ends in
        // a ConversionError.
        archive.Require(Level >= 0, "negative level");
    }
    // The cloud reader files a record under this value, whatever key the document gave it.
    SettingType Key() const { return Type; }
    SettingType Type{};
    int Level = 1;
    float Share = 0;
};

// Holds the kinds of member that differ between the stores. Notes stay on the device: the cloud
// text expected below has none.
struct Board : SaveLoad::IFirestoreDeserialize {
    void Describe(SaveLoad::Archive& archive) override {
        archive.Field("Switches", "switches", Switches);
        archive.Field("Since", "since", Since);
        archive.Field("Notes", "", Notes);
    }
    tsl::ordered_map<SettingType, Switch> Switches;
    Engine::DateTime Since;
    std::vector<std::string> Notes;
};

TEST(ArchiveTest, OneDescriptionServesBothStores) {
    Board board;
    board.Switches[SettingType::sound].Type = SettingType::sound;
    board.Switches[SettingType::sound].Share = 2;
    // Year 1 with a fraction of a second: a date far before 1970 must keep its 250 milliseconds.
    board.Since = *Engine::ParseDateTime("0001-01-01T00:00:00.250Z");
    // Quotes, a line break and a letter outside ASCII have to survive the escaping in the round
    // trip.
    board.Notes = {"a \"quoted\"\né"};

    EXPECT_EQ(board.Serialize(Store::cloud), ValueMap::FromJson(R"({
        "switches": {"sound": {"type": 1, "level": 1, "share": 2.0}}, "since": {"$timestamp": "0001-01-01T00:00:00.250Z"}})"));
    for (const Store store : {Store::device, Store::cloud}) {
        Board read;
        read.Deserialize(ValueMap::FromJson(board.Serialize(store).ToJson()), store);
        // Compares the serialized forms and not the members, because the cloud round drops the
        // notes by design.
        EXPECT_EQ(read.Serialize(store), board.Serialize(store));
    }
}

TEST(ArchiveTest, CloudRecordsAreFiledUnderTheirOwnKeyAndWrongKindsAreRefused) {
    Board board;
    // The document says "music" but the record has type 2, which is vibration, and the record's
    // own type wins.
    board.Deserialize(ValueMap::FromJson(R"({"switches": {"music": {"type": 2}}})"));
    EXPECT_EQ(board.Switches.at(SettingType::vibration).Level, 0);

    // Conversions are strict: 1.0 is no integer and 1 is no float. 1e300 exceeds a float, and
    // 4294967296 is 2^32, which would wrap to a harmless-looking 0 in 32 bits. The records a and b
    // both lack a type, so they claim the same key and are refused instead of one replacing the
    // other.
    for (const char* switches :
         {R"({"a": {"level": 1.0}})", R"({"a": {"share": 1}})", R"({"a": {"type": 9}})", R"({"a": {"level": -1}})",
          R"({"a": {"share": 1e300}})", R"({"a": {"level": 4294967296}})", R"({"a": {}, "b": {}})", "[]"}) {
        const auto document = ValueMap::FromJson(fmt::format(R"({{"switches": {}}})", switches));
        EXPECT_THROW(board.Deserialize(document), Platform::ConversionError) << switches;
    }
}

TEST(ArchiveTest, AUnitTypeThatDoesNotFitIsRefusedLikeAnyOtherNumber) {
    // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits, so the range must be
    // checked before the cast to the enum.
    for (const char* type : {"4294967297", "-1", "99"}) {
        const auto unit = ValueMap::FromJson(fmt::format(R"({{"unit_type": {}, "unit_value": 1.0}})", type));
        EXPECT_THROW(SaveLoad::Codec<Resource::Unit>::Decode(unit, Store::cloud), Platform::ConversionError) << type;
    }
}

TEST(ArchiveTest, ALevelThatACloudRecordLacksReachesTheDeviceAsNoneWhereALevelOfZeroIsRefused) {
    Collectible::OwnedRecord record;
    record.Deserialize(ValueMap::FromJson(R"({"id": 2, "number": 1})"), Store::cloud);
    EXPECT_EQ(record.Level, 0);
    Collectible::OwnedRecord device;
    // The record has level 0 because the cloud gave none. The device text must express this
    // otherwise than as "Level": 0, since the last check shows that such a text is refused.
    device.Deserialize(ValueMap::FromJson(record.Serialize(Store::device).ToJson()), Store::device);
    EXPECT_EQ(device.Level, 0);
    EXPECT_THROW(device.Deserialize(ValueMap::FromJson(R"({"Id": 2, "Number": 1, "Level": 0})"), Store::device),
                 Platform::ConversionError);
}

TEST(ArchiveTest, SingleFieldReadersHaveTheirDefaults) {
    const auto document = ValueMap::FromJson(R"({"big": 4294967297, "list": [1]})");
    // Unlike the archive, this reader keeps the low 32 bits: 2^32 + 1 gives 1.
    EXPECT_EQ(FirestoreUtils::ToInt(document, "big"), 1);
    EXPECT_EQ(FirestoreUtils::ToInt(document, "absent", 7), 7);
    EXPECT_TRUE(FirestoreUtils::ToBool(document, "absent"));
    EXPECT_EQ(FirestoreUtils::ToList(document, "list"), FirestoreUtils::ConvertToList(std::vector{1}));
    // Keys become strings and are sorted as text, so "10" comes before "9".
    const auto sorted = FirestoreUtils::ConvertToSortedDictionary(std::map<int, int>{{9, 0}, {10, 0}});
    EXPECT_EQ(sorted.Entries().front().first, "10");
}

}  // namespace
