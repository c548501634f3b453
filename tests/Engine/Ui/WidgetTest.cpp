/*
 * Loads a scene full of widgets and works them with simulated touches, keys and wheel. SetUp gives
 * the buttons it finds a listener that records the button's label, so a test proves a tap, or its
 * absence, by the list of clicks. Input is handed over between frames, and a frame is run where
 * layout or scrolling has to catch up before it is read. Typing replaces what a field held, so the
 * cases within a test don't build on each other.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Support/StageTest.h"

#include <set>

namespace {

using namespace Engine;
using testing::ElementsAre;

// The text given by an Include takes the place of ${text}, while attributes such as name and pos
// go to the outer object, so one template serves all rows and buttons.
constexpr const char* ROW = R"(<Template text="">
  <Object size="400 110"><Image sprite="ui/button_green"/><Button/>
    <Object name="label" anchor="stretch" margin="20 0 20 16"><Text text="${text}" size="52"/></Object>
  </Object></Template>)";

// Tests count on these numbers and on the order of siblings: underBtn comes after drop and lies
// where its list opens, the scroll area shows 300 of 470 units, line has a smallest font size but
// no refusedNote, and noted has one.
constexpr const char* GALLERY = R"(<Object>
  <Object name="ground"><SpriteRenderer sprite="scenery_103/scenery" layer="background"/></Object>
  <Object pos="-12 -4"><SkeletonAnimation data="character_spine_10301_SkeletonData" skin="ally" animation="run"/></Object>
  <Object pos="-4 -4"><SkeletonAnimation data="character_spine_10301_SkeletonData" skin="ally" animation="attack"/></Object>
  <Object pos="4 -4" scale="-1 1"><SkeletonAnimation data="character_spine_10301_SkeletonData" skin="enemy" animation="attack"/></Object>
  <Object pos="12 -4" scale="-1 1"><SkeletonAnimation data="character_spine_10301_SkeletonData" skin="enemy" animation="run"/></Object>
  <Object name="ui"><Canvas fillsScreen="true"/><CanvasGroup/>
    <Object name="top" anchor="top" pos="0 -110" size="1000 110"><RowLayout spacing="20"/>
      <Include template="row" name="okBtn" text="FIGHT"/>
      <Object name="toggle" size="110"><Image sprite="ui/card_cream"/><Toggle/>
        <Object name="checkmark" size="80"><Image sprite="icons/check"/></Object></Object>
      <Object name="input" size="400 110"><Image sprite="ui/input"/><TextInput maxLength="6"/>
        <Object name="label" anchor="stretch" margin="24"><Text align="left" color="#2b2140" outline="false"/></Object></Object>
    </Object>
    <Object name="drop" anchor="top" pos="-300 -250" size="400 110"><Image sprite="ui/button_blue"/><Dropdown options="gold gem"/>
      <Object name="label" anchor="stretch"><Text/></Object>
      <Object name="list" active="false" pos="0 -170" size="400 220"><Canvas overrideSorting="true" order="1"/><ColumnLayout/>
        <Include template="row" name="optionSample" active="false"/></Object>
    </Object>
    <Object name="story" anchor="top" pos="230 -340" size="520 280"><Image sprite="ui/dialog"/>
      <Object name="tale" anchor="stretch" margin="40"><Text wrap="true" size="60" outline="false" color="#2b2140"
        text="Food buys &lt;color=#ef5350>soldiers&lt;/color>, battles pay gold. Jump quickly!"/></Object></Object>
    <Include template="row" name="underBtn" anchor="top" pos="-300 -420" text="Under"/>
    <Object anchor="top" pos="0 -560" size="900 48"><Image sprite="ui/bar_back"/>
      <Object anchor="stretch" margin="6"><Image sprite="ui/bar_fill" color="#ffc933" fill="0.6"/></Object></Object>
    <Object name="line" anchor="bottom-left" pivot="0" pos="40 560" size="440 110"><Image sprite="ui/input"/><TextInput/>
      <Object name="label" anchor="stretch" margin="24"><Text align="left" minSize="40" color="#2b2140" outline="false"/></Object></Object>
    <Object name="noted" anchor="bottom-left" pivot="0" pos="560 720" size="440 110"><Image sprite="ui/input"/><TextInput/>
      <Object name="label" anchor="stretch" margin="24"><Text align="left" color="#2b2140" outline="false"/></Object>
      <Object name="refusedNote" anchor="bottom" pivot="0.5 1" pos="0 -6" size="440 40"><Text text="Digits only" size="34"/></Object></Object>
    <Object name="scroll" anchor="bottom-left" pivot="0" pos="40 200" size="440 300"><Image solid="true" color="#43386b"/><RectMask/><ScrollView/>
      <Object name="content" anchor="wide-top" pivot="0.5 1"><ColumnLayout fit="true" spacing="10"/>
        <Include template="row" name="row" text="1"/><Include template="row" name="row" text="2"/>
        <Include template="row" name="row" text="3"/><Include template="row" name="row" text="4"/></Object></Object>
    <Object name="grid" anchor="bottom-right" pivot="1 0" pos="-40 60" size="500 600"><GridLayout columns="2" spacing="20"/>
      <Image sprite="ui/pattern" mode="tile"/>
      <Object size="220"><Image sprite="spriteatlas-icon_character/10103"/></Object>
      <Object size="220"><Image sprite="spriteatlas-icon_pet/9"/></Object>
      <Object name="third" size="220"><SkeletonGraphic data="character_spine_10301_SkeletonData" animation="idle" zoom="2"/></Object></Object>
  </Object></Object>)";

class WidgetTest : public Testing::StageTest {
protected:
    void SetUp() override {
        assets.Write("row.xml", ROW);
        assets.Write("gallery.xml", GALLERY);
        Boot();
        App().Scene().Load("gallery");
        for (Button* button : App().Scene().FindAllByType<Button>()) {
            button->OnClick.Add(
                button, [this, button] { clicks.push_back(button->Node().GetComponentInChildren<Text>()->Value()); });
        }
        stage->RunFrames(1);
    }

    template <class T>
    T& Get(std::string_view path) {
        return *stage->Require(path).GetComponent<T>();
    }

    void Drag(Vec2 from, Vec2 to) {
        App().Input().PointerDown(from);
        App().Input().PointerMove(to);
        App().Input().PointerUp(to);
        stage->RunFrames(1);
    }

    std::vector<std::string> clicks;
};

// Set ELEVEN_AGES_SHOTS to a folder to keep the picture.
TEST_F(WidgetTest, EveryWidgetIsDrawn) {
    stage->Tap("toggle");
    stage->Type("input", "Ada");
    stage->Wait(0.25);
    const char* shots = std::getenv("ELEVEN_AGES_SHOTS");
    const std::filesystem::path file = (shots ? shots : data.Path()) / "gallery.png";
    stage->Screenshot(file);
    EXPECT_GT(file_size(file), 50000) << "a blank picture packs into a few kilobytes";
    EXPECT_THAT(stage->OverflowingTexts(), ElementsAre());
}

TEST_F(WidgetTest, ATapNeedsAnInteractableUncoveredControl) {
    stage->Tap("okBtn");
    const Vec2 center = stage->Require("okBtn").WorldRect().Center();
    Drag(center, center - Vec2{0, 600});
    Get<CanvasGroup>("ui").Interactable = false;
    // Touch only sends the pointer there and may come to nothing, while Tap throws when the
    // control can't be tapped.
    stage->Touch(center);
    EXPECT_THROW(stage->Tap("okBtn"), Drive::Failure);
    Get<CanvasGroup>("ui").Interactable = true;
    Get<CanvasGroup>("ui").BlocksRaycasts = false;
    stage->Touch(center);
    EXPECT_THAT(clicks, ElementsAre("FIGHT"));
}

TEST_F(WidgetTest, AnOpenDropdownCoversLaterSiblings) {
    stage->Tap("drop");
    // The list opens over underBtn, which as a later sibling would lie on top if the list had no
    // canvas of its own with order 1.
    EXPECT_FALSE(stage->CanTap("underBtn"));
    stage->Tap("option_gem");
    EXPECT_EQ(Get<Dropdown>("drop").SelectedText(), "gem");
    EXPECT_TRUE(stage->CanTap("underBtn"));
}

TEST_F(WidgetTest, MaskedRowsAreReachedOnlyByScrollingAndADragIsNoTap) {
    auto& view = Get<ScrollView>("scroll");
    // The fourth row begins 360 units down, outside the 300 that show, so the mask has to keep
    // this touch from its button.
    stage->Touch(stage->Require("row#4").WorldRect().Center());
    const Vec2 first = stage->Require("row").WorldRect().Center();
    Drag(first, first + Vec2{0, 34});
    // Four rows of 110 with three gaps of 10 make 470, of which 170 are hidden. Dragging by 34 is
    // 0.2 of that, counted down from 1 at the top.
    EXPECT_NEAR(view.NormalizedPosition(1), 0.8f, 0.001f);
    App().Input().Wheel(first, 5);
    stage->RunFrames(1);
    EXPECT_EQ(view.NormalizedPosition(1), 1);
    EXPECT_THAT(clicks, ElementsAre());

    // Tap scrolls its target into view first, which for the last row means all the way to 0.
    stage->Tap("row#4");
    EXPECT_THAT(clicks, ElementsAre("4"));
    EXPECT_EQ(view.NormalizedPosition(1), 0);
}

TEST_F(WidgetTest, AnInputKeepsWholeCharactersWithinItsLength) {
    stage->Type("input", "abcd\néé");
    // The limit of 6 counts bytes of UTF-8: four letters and one é fill it, and the second é is
    // left out whole instead of being cut in half. The line break isn't taken.
    EXPECT_EQ(Get<TextInput>("input").Value(), "abcdé");
    stage->Type("input", "x");
    EXPECT_EQ(stage->TextOf("input"), "x");
}

TEST_F(WidgetTest, AnInputRefusesWhatTheFontCannotDrawAndWhatSteersTextUnseen) {
    // Each between two letters that stay.
    const std::pair<const char*, const char*> cases[] = {
        {"\x7f", "DEL"},
        {"\u200b", "the zero-width space"},
        {"\u202e", "the right-to-left override"},
        {"\u00ad", "the soft hyphen"},
        {"\ufeff", "the byte order mark"},
        {"\u4e2d", "a letter missing from the font"},
        {"\U0001f600", "a picture missing from the font"},
    };
    for (const auto& [refused, what] : cases) {
        stage->Type("line", std::string("a") + refused + "b");
        EXPECT_EQ(Get<TextInput>("line").Value(), "ab") << what;
    }
    // Letters beyond ASCII that the font can draw are kept.
    stage->Type("line", "\u00e9 \u00df");
    EXPECT_EQ(Get<TextInput>("line").Value(), "\u00e9 \u00df");
}

TEST_F(WidgetTest, AnInputSaysWhatItLeftOutUnderItsFieldOrToWhoeverListens) {
    Engine::Object listener;
    int told = 0;
    // line has no refusedNote, so its refusal is told through this event; noted has one and shows
    // it instead, which is why the count stays at 1 to the end.
    App().Input().TextRefused.Add(&listener, [&] { ++told; });
    stage->Type("line", "a\u4e2db");
    stage->Type("line", "abc");
    EXPECT_EQ(told, 1);

    auto& noted = Get<TextInput>("noted");
    noted.Accepts = [](char32_t character) { return character >= '0' && character <= '9'; };
    // The markup doesn't make the note inactive; the input hides it until something is refused.
    EXPECT_EQ(stage->Find("noted/refusedNote"), nullptr);
    stage->Type("noted", "12<b>3");
    EXPECT_EQ(noted.Value(), "123");
    EXPECT_NE(stage->Find("noted/refusedNote"), nullptr);
    stage->Type("noted", "4");
    EXPECT_EQ(stage->Find("noted/refusedNote"), nullptr);
    EXPECT_EQ(told, 1);
}

TEST_F(WidgetTest, AnInputDrawsWhatWasTypedAsItStandsWithItsCaret) {
    const std::string typed = "<color=clear>ab";
    stage->Type("line", typed);
    stage->Tap("line");
    const Text& label = Get<Text>("line/label");
    std::set<std::size_t> hidden;
    for (int frame = 0; frame < 60; ++frame) {
        stage->RunFrames(1);
        std::string drawn;
        for (const auto& character : label.CurrentLayout().Characters) {
            EXPECT_EQ(character.Tint, std::nullopt);
            // Index is the character's place in the label's value, markup included, so this
            // collects what is really laid out. One byte per character is enough because the typed
            // text is ASCII.
            drawn += label.Value().substr(character.Index, 1);
        }
        EXPECT_EQ(drawn, typed + "|");
        // The caret is laid out even while unseen: hiding from 15, the length of the typed text,
        // covers it alone, and npos hides nothing.
        hidden.insert(label.HiddenFrom);
    }
    // The caret blinks: it keeps its place, and only it goes.
    EXPECT_THAT(hidden, ElementsAre(typed.size(), std::string::npos));
}

TEST_F(WidgetTest, ALongInputShowsTheEndThatIsBeingTypedInsideItsField) {
    // These 39 letters are too wide for the label's 440 - 2 * 24 = 392 units even at its smallest
    // size of 40, so the start is cut from view and the end stays.
    const std::string typed = std::string(36, 'W') + "xyz";
    stage->Type("line", typed);
    stage->Tap("line");
    stage->RunFrames(1);
    const Text& label = Get<Text>("line/label");
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "typing" : "idle");
        const std::string shown = TextLayout::PlainText(label.Value());
        EXPECT_THAT(shown, testing::MatchesRegex(focused ? "W+xyz\\|" : "W+xyz"));
        EXPECT_LT(shown.size(), typed.size());
        EXPECT_FALSE(label.CurrentLayout().Overflows);
        EXPECT_EQ(label.CurrentLayout().FontSize, 40);
        // Enter ends the typing, so the second pass sees the field without its caret.
        App().Input().Press(Key::enter);
        stage->RunFrames(1);
    }
    EXPECT_EQ(Get<TextInput>("line").Value(), typed);
}

TEST_F(WidgetTest, TextWrapsShrinksAndReportsItsCharacters) {
    const Text& text = Get<Text>("tale");
    const TextLayout& layout = text.CurrentLayout();
    EXPECT_GT(layout.Lines.size(), 1);
    EXPECT_LT(layout.FontSize, 60);
    // "Food buys " is 10 characters, so this is the s of soldiers. The colour tag isn't among the
    // characters but counts in Index, which is 10 + 15 = 25 here.
    const auto& soldiers = layout.Characters[10];
    EXPECT_EQ(text.Value().substr(soldiers.Index, 8), "soldiers");
    EXPECT_EQ(soldiers.Tint, Color::Parse("#ef5350"));
    for (const auto& character : layout.Characters) {
        EXPECT_TRUE(character.Code == ' ' ||
                    text.Node().LocalRect().Contains(character.Position + Vec2{character.Width, -20}));
    }
}

TEST_F(WidgetTest, LayoutsCloseUpOverInactiveChildren) {
    // Two cells of 220 and a gap of 20 take 460 each way and are centred in 500 by 600. Seen from
    // the grid's bottom-right pivot, the third cell, first in the second row, is at x = -500 + 20
    // + 110 = -370 and y = 70 + 110 = 180.
    EXPECT_EQ(stage->Require("third").LocalPosition(), Vec2(-370, 180));
    EXPECT_EQ(stage->Require("content").Size().y, 470);
    stage->Require("row#2").SetActive(false);
    stage->RunFrames(1);
    // The hidden row gives up its gap as well: 3 * 110 + 2 * 10 = 350.
    EXPECT_EQ(stage->Require("content").Size().y, 350);
}

TEST_F(WidgetTest, AListenerMayDestroyItsOwnObjectOrLoadAScene) {
    const Ref<Button> ok = Get<Button>("okBtn");
    ok->OnClick.Add(ok.Get(), [ok] { ok->Node().Destroy(); });
    stage->Tap("okBtn");
    EXPECT_FALSE(ok);

    Button& under = Get<Button>("underBtn");
    under.OnClick.Add(&under, [] { App().Scene().Load("gallery"); });
    // The load ends the button in the middle of its click, so this second listener has to be
    // passed over.
    under.OnClick.Add(&under, [] { ADD_FAILURE() << "its owner is gone"; });
    stage->Tap("underBtn");
    // The freshly loaded gallery has its own okBtn, although the earlier one was destroyed above.
    EXPECT_TRUE(stage->CanTap("okBtn"));
}

}  // namespace
