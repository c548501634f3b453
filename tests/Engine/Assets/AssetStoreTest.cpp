/*
 * Writes small asset files into temporary folders and checks how a store finds, reads and rejects
 * them. Most of the tests build a store of their own over such a folder, after writing the files,
 * since a store takes stock of its folders when it is constructed. Those that need running frames
 * or the game's string tables boot the application first. The art tests look at the SVG text that
 * a sprite ends up with, so they depend on the exact spelling of attributes and numbers.
 */
#include "Engine/Assets/AssetStore.h"

#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/StringTables.h"
#include "Support/StageTest.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using AssetStoreTest = Testing::StageTest;

// A key is the file name without folder and extension, so tables/prices.json and prices.json both
// answer to prices. Files below builtin have a key of their own kind that keeps the path, which is
// why the third file does not clash with the first.
TEST_F(AssetStoreTest, KeysAreUniqueWithinAFolderAndALaterFolderWins) {
    const Testing::TempFolder later;
    assets.Write("tables/prices.json", "old");
    assets.Write("builtin/shop/prices.json", "built in");
    later.Write("prices.json", "new");
    AssetStore store({assets.Path(), later.Path()});
    EXPECT_EQ(store.Require<TextAsset>("prices").Text, "new");
    EXPECT_EQ(store.Require<TextAsset>(AssetStore::BuiltinKey("shop/prices")).Text, "built in");
    // The key exists but holds a text, so asking for another type gives an empty result and no
    // exception.
    EXPECT_FALSE(store.Load<SceneObject>("prices"));

    // Another folder and another extension do not help: within one root the key prices is now
    // taken twice. The constructor itself reports it.
    later.Write("views/prices.xml", "");
    EXPECT_THAT([&] { AssetStore{{later.Path()}}; }, ThrowsMessage<ContentError>(HasSubstr("has the same key as")));
    EXPECT_THROW(AssetStore{{later.Path() / "absent"}}, ContentError);
}

TEST_F(AssetStoreTest, ReadingAheadSharesAllButTheSoundsOutOverTheNextFramesAndLeavesErrorsToTheirFirstUse) {
    const Testing::TempFolder own;
    // What a text says when it is read tells the frame that read it.
    const auto writeTexts = [&](std::string_view text) {
        own.Write("a.json", text);
        own.Write("c.json", text);
    };
    // The texts are rewritten before each step, so the content that is found later shows which
    // step read the file.
    writeTexts("before");
    // The element is not closed, so reading this file fails.
    own.Write("b.xml", "<Object>");
    own.Write("d.ogg", "");
    Boot();
    AssetStore store({own.Path()});
    // The four steps go like this: the first reads nothing, the second a.json, the third b.xml and
    // the fourth c.json.
    store.ReadAhead(3);
    for (const char* frame : {"first", "second", "third", "fourth"}) {
        writeTexts(frame);
        store.ReadAheadStep();
    }
    // If a or c had not been read ahead, its text below would be this one.
    writeTexts("at the first use");
    EXPECT_EQ(store.Require<TextAsset>("a").Text, "second") << "the frame that asks is spared";
    EXPECT_EQ(store.Require<TextAsset>("c").Text, "fourth") << "one a frame, as the sound is left out";
    // The broken b.xml has been read by now, yet nothing is logged. Its error appears when the
    // asset is required.
    EXPECT_THAT(TakeLog(LogLevel::exception), testing::IsEmpty());
    EXPECT_THROW(store.Require<SceneObject>("b"), ContentError);
}

TEST_F(AssetStoreTest, AnAsynchronousLoadReportsItsOutcomeInTheNextFrame) {
    assets.Write("test_sound.xml", "<Object/>");
    assets.Write("test_broken.xml", "<Object>");
    Boot();
    AssetStore& store = App().Assets();
    const auto sound = store.Request("test_sound", true);
    const auto broken = store.Request("test_broken", true);
    const auto absent = store.Request("test_absent", false);
    // A file that exists stays pending until a frame has run, even if it is broken, while a key
    // without a file fails at once.
    EXPECT_EQ(sound->Status, LoadStatus::pending);
    EXPECT_EQ(absent->Status, LoadStatus::failed);

    stage->RunFrames(1);
    EXPECT_EQ(sound->Status, LoadStatus::succeeded);
    EXPECT_TRUE(sound->Result.As<SceneObject>());
    // Waiting for a failed load does not throw; the failure is kept in Error.
    EXPECT_NO_THROW(broken->Completion.Result());
    EXPECT_THAT(Describe(broken->Error), StartsWith("test_broken.xml:1: "));

    // The second release of the same request changes nothing: 3 requests less 1 leave 2. Failed
    // requests stay open until they are released, too.
    store.Release(*sound);
    store.Release(*sound);
    EXPECT_EQ(store.OpenRequests(), 2);
}

TEST_F(AssetStoreTest, MalformedArtAndSoundNameTheirFile) {
    // Builds a figure that is valid apart from the rig name and the parts passed in, so each case
    // has a single flaw.
    const auto figure = [](const std::string& rig, const std::string& parts = "") {
        return R"(<svg viewBox="0 0 9 9" data-origin="0 0" data-rig=")" + rig + R"(">)" + parts + "</svg>";
    };
    // This rig is the sound one. The next three extend themselves, make two bones each other's
    // parent, and put a key at time 1 before one at 0.
    assets.Write("sound_rig.json", R"({"bones": {"root": ""}})");
    assets.Write("endless_rig.json", R"({"extends": "endless_rig"})");
    assets.Write("knotted_rig.json", R"({"bones": {"a": "b", "b": "a"}})");
    assets.Write("shuffled_rig.json", R"({"extends": "sound_rig",
        "animations": {"run": {"duration": 1, "bones": {"root": {"rotate": [[1, 0], [0, 0]]}}}}})");
    // Each case holds a file, its content and the start of the message. The number after a file
    // name is the line of the element at fault, such as 3 for the text in lettered.svg. A flaw in
    // a rig is reported under the rig's file, not under the picture that uses it.
    const std::tuple<std::filesystem::path, std::string, const char*> cases[] = {
        {"noise.ogg", "OggS", "noise.ogg: is no Ogg Vorbis file"},
        {"sizeless.svg", "<svg>\n<g id='a'/></svg>", "sizeless.svg:2: data-size needs 2 numbers"},
        {"lettered.svg", "<svg>\n<defs><g id='tag'>\n<text>A</text></g></defs></svg>",
         "lettered.svg:3: holds text, which a picture may not"},
        {"signed.svg", figure("sound_rig", "<g id='root'><text>Z</text></g>"), "signed.svg:1: holds text"},
        {"boneless.svg", figure("sound_rig", "<g id='tail'/>"), R"(boneless.svg:1: the rig has no bone "tail")"},
        {"rigless.svg", figure("absent_rig"), R"(rigless.svg:1: data-rig names no asset)"},
        {"endless.svg", figure("endless_rig"), "endless_rig.json: extends itself"},
        {"knotted.svg", figure("knotted_rig"), "knotted_rig.json, bones: "},
        {"shuffled.svg", figure("shuffled_rig"), "shuffled_rig.json, run/root/rotate: keys are out of order"},
    };
    for (const auto& [file, content, message] : cases) {
        assets.Write(file, content);
        // A new store is needed for each case, as the file has only just been written. The broken
        // files of earlier cases stay in the folder and do no harm, because only the asset that is
        // asked for gets read.
        AssetStore store({assets.Path()});
        EXPECT_THAT([&] { store.Load<Object>(file.stem().string()); },
                    ThrowsMessage<ContentError>(StartsWith(message)));
    }
}

TEST_F(AssetStoreTest, APortraitWearsItsSkinFromTheRigOrFromWhatTheRigExtends) {
    // The base rig has both skins and the next one replaces only enemy. So ally comes out as #111
    // from the base, and enemy as #333 instead of #222.
    assets.Write("base_rig.json",
                 R"({"bones": {"root": ""}, "skins": {"ally": ".a{fill:#111}", "enemy": ".a{fill:#222}"}})");
    assets.Write("own_rig.json", R"({"extends": "base_rig", "skins": {"enemy": ".a{fill:#333}"},
        "animations": {"idle": {"duration": 1, "bones": {}}}})");
    assets.Write("art/hero.svg", R"(<svg viewBox="0 0 9 9" data-origin="0 0" data-rig="own_rig"><g id="root"/></svg>)");
    assets.Write("art/faces.svg", R"(<svg>
        <g id="ally" data-size="9 9" data-figure="hero" data-skin="ally"/>
        <g id="enemy" data-size="9 9" data-figure="hero" data-skin="enemy"/>
        <g id="stranger" data-size="9 9" data-figure="hero" data-skin="absent"/></svg>)");
    AssetStore store({assets.Path()});
    // A sprite's key is the file name and the id of its element, without the art folder.
    const auto svgOf = [&](std::string_view sprite) { return store.FindSprite(sprite)->Picture.Svg; };
    EXPECT_THAT(svgOf("faces/ally"), HasSubstr("#111"));
    EXPECT_THAT(svgOf("faces/enemy"), HasSubstr("#333"));
    EXPECT_THAT(svgOf("faces/stranger"), HasSubstr("#111")) << "an unknown skin falls back to the first";
}

// Opacity on an element applies to fill and stroke painted together. Where a shape has both, the
// stroke overlaps the fill, and separate opacities would let the fill show through. The opacity
// may therefore move into a paint only if the shape has just that one.
TEST_F(AssetStoreTest, AShapeThatPaintsOnlyItsFillOrOnlyItsStrokeTakesItsOpacityIntoThatPaint) {
    struct Case {
        const char* Name;
        const char* Body;
        // A piece of the expected SVG. A rewritten value is spelled 0.5 and an untouched one .5,
        // so the piece also shows whether the shape was changed.
        const char* Becomes;
    };
    const auto sprite = [](std::string_view body) {
        return fmt::format(R"(<svg><g id="s" data-size="9 9">{}</g></svg>)", body);
    };
    // Opacities multiply when they are joined: .5 times .5 gives 0.25 in unstroked. The attribute
    // stays where a stroke may come from elsewhere, be it a parent group, a class that a skin can
    // style or a style element, and also on a group, whose children may overlap.
    const std::vector<Case> cases{
        {"filled", R"(<path d="M0 0h9v9z" fill="#000" opacity=".5"/>)", R"(fill="#000" fill-opacity="0.5")"},
        {"unstroked", R"(<rect width="9" height="9" stroke="none" fill-opacity=".5" opacity=".5"/>)",
         R"(fill-opacity="0.25")"},
        {"outlined", R"(<path d="M0 0h9" fill="none" stroke="#000" opacity=".5"/>)", R"(stroke-opacity="0.5")"},
        {"both", R"(<path d="M0 0h9v9z" fill="#000" stroke="#fff" opacity=".5"/>)", R"(stroke="#fff" opacity=".5")"},
        {"stroked_group", R"(<g stroke="#fff"><path d="M0 0h9v9z" fill="#000" opacity=".5"/></g>)",
         R"(fill="#000" opacity=".5")"},
        {"skinned", R"(<path class="team-line" d="M0 0h9v9z" stroke="none" opacity=".5"/>)", R"(opacity=".5")"},
        {"group", R"(<g opacity=".5"><path d="M0 0h9v9z"/></g>)", R"(<g opacity=".5">)"},
        {"styled", R"(<style>path{stroke:red}</style><path d="M0 0h9v9z" fill="#000" opacity=".5"/>)",
         R"(fill="#000" opacity=".5")"},
    };
    for (const Case& c : cases) {
        assets.Write(fmt::format("art/{}.svg", c.Name), sprite(c.Body));
    }
    // What a definition looks like depends on the element that uses it.
    const char* defined = R"(<defs><path id="d" d="M0 0h9v9z" fill="#000" opacity=".5"/></defs>)";
    // Nothing adds a stroke here, so the definition is painted with its fill only and the opacity
    // moves.
    assets.Write("art/used_plainly.svg",
                 fmt::format(R"(<svg>{}<g id="s" data-size="9 9"><use href="#d"/></g></svg>)", defined));
    // The path inherits the stroke from the use element, so the opacity has to stay on the shape.
    assets.Write("art/used_stroked.svg",
                 fmt::format(R"(<svg>{}<g id="s" data-size="9 9"><use href="#d" stroke="#fff"/></g></svg>)", defined));
    // The path is drawn twice, once in place without a stroke and once through use with one. The
    // second drawing decides, and the opacity stays.
    assets.Write("art/used_group.svg",
                 R"(<svg><g id="s" data-size="9 9"><g id="g"><path d="M0 0h9v9z" opacity=".5"/></g>
        <use href="#g" stroke="#fff"/></g></svg>)");
    AssetStore store({assets.Path()});
    for (const Case& c : cases) {
        EXPECT_THAT(store.FindSprite(fmt::format("{}/s", c.Name))->Picture.Svg, HasSubstr(c.Becomes)) << c.Name;
    }
    EXPECT_THAT(store.FindSprite("used_plainly/s")->Picture.Svg, HasSubstr(R"(fill="#000" fill-opacity="0.5")"));
    EXPECT_THAT(store.FindSprite("used_stroked/s")->Picture.Svg, HasSubstr(R"(fill="#000" opacity=".5")"));
    EXPECT_THAT(store.FindSprite("used_group/s")->Picture.Svg, HasSubstr(R"(<path d="M0 0h9v9z" opacity=".5")"));
}

TEST_F(AssetStoreTest, ChangingTheLocaleSwapsTheTextsBeforeItIsAnnounced) {
    assets.Write("texts/xx/test.json", R"({"test_greeting": "Hoi"})");
    Boot();
    StringTables& strings = App().Strings();
    // The key exists only in the locale xx, and a key without a text gives a null pointer.
    EXPECT_EQ(strings.Find("test_greeting"), nullptr);
    const Object listener;
    std::string heard;
    // The listener dereferences what it finds, so it relies on the new texts being in place before
    // the event is raised.
    strings.LocaleChanged.Add(&listener, [&] { heard += *strings.Find("test_greeting"); });
    strings.SetLocale("xx");
    // Setting the same locale again is not announced, otherwise the listener would have heard
    // HoiHoi.
    strings.SetLocale("xx");
    EXPECT_EQ(heard, "Hoi");
}

}  // namespace
