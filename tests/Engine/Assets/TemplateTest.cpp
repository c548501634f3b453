/*
 * Writes small templates, boots the app and checks what the template reader makes of them. One
 * test follows arguments, overrides and slot content through nested inclusions, the next shows how
 * component fields find their targets, and the last two check the messages for faulty and circular
 * templates. Each test writes its own files first, then calls Start, and only then instantiates by
 * key.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TriggerBox.h"
#include "Support/StageTest.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Turret final : public Component {
public:
    struct Shot {
        float Delay = 0;
        Ref<SceneObject> Model;

        void Bind(Fields& fields) {
            fields.Add("delay", Delay);
            fields.AddOptional("model", Model);
        }
    };

    void Bind(Fields& fields) override {
        // A required reference: a Turret with no range and no object of that name near it is
        // refused as "Turret.range: unbound".
        fields.Add("range", Range);
        // Each shot element adds one entry to the vector, in document order, and is bound through
        // Shot::Bind.
        fields.Add("shot", Shots);
    }

    Ref<TriggerBox> Range;
    std::vector<Shot> Shots;
};

class TemplateTest : public Testing::StageTest {
protected:
    // Adds the shared test_frame template and registers Turret, without which the Turret elements
    // below would be unknown components.
    void Start() {
        assets.Write("test_frame.xml", R"(<Template width="1" title="plain">
            <Object size="200 100"><TriggerBox size="${width} 2" offset="3 4"/>
              <Object name="${title}Txt"/><Object name="body"><Slot/></Object></Object></Template>)");
        Boot();
        App().Components().Add<Turret>();
    }

    static SceneObject& Make(const char* key) {
        return App().Scene().Instantiate(App().Assets().Require<SceneObject>(key));
    }
};

TEST_F(TemplateTest, AnInclusionTakesArgumentsOverridesAndContent) {
    assets.Write("test_outer.xml", R"(<Template title="none"><Include template="test_frame" title="${title}" width="9">
        <TriggerBox offset="5"/><Object name="middle" anchor="stretch"><Slot/></Object></Include></Template>)");
    // The title "pause" goes through test_outer into test_frame and names "pauseTxt". The inner
    // inclusion passes no title, so it keeps the default and yields "plainTxt"; it lands in the
    // slot of "middle", which itself fills the slot of "body".
    assets.Write("test_view.xml", R"(<Object><Include template="test_outer" name="box" title="pause" pos="7 8">
        <Include template="test_frame"/></Include><Object size="100"><Object name="inset" anchor="wide-top"
        size="0 20" margin="10 0 30 0"/></Object></Object>)");
    Start();
    const SceneObject& view = Make("test_view");
    const SceneObject& box = stage->Require("box");
    EXPECT_EQ(box.Position, Vec2(7, 8));
    EXPECT_EQ(box.Size(), Vec2(200, 100));
    // The width of 9 fills in the size "9 2", while the TriggerBox in test_outer changes only the
    // offset of the box already there, from "3 4" to 5 on both axes.
    EXPECT_EQ(box.GetComponent<TriggerBox>()->Size, Vec2(9, 2));
    EXPECT_EQ(box.GetComponent<TriggerBox>()->Offset, Vec2(5));
    EXPECT_EQ(stage->Require("pauseTxt").Path(), "test_view/box/pauseTxt");
    EXPECT_EQ(stage->Require("plainTxt").Path(), "test_view/box/body/middle/test_frame/plainTxt");
    // The parent is 100 wide and centred on the origin, so it spans -50 to 50. The margins of 10
    // and 30 leave -40 to 20 across, and a height of 20 centred on the top edge at 50 gives 40 to
    // 60.
    EXPECT_EQ(view.Find("inset")->WorldRect().Min, Vec2(-40, 40));
    EXPECT_EQ(view.Find("inset")->WorldRect().Max, Vec2(20, 60));
}

TEST_F(TemplateTest, FieldsBindToTheNearestNamesakeToPathsAndToOtherTemplates) {
    assets.Write("test_tower.xml", R"(<Object><Object name="stone"/><Object name="top">
        <Turret><shot delay="1" model="stone"/><shot delay="2" model="@test_frame"/></Turret>
        <Object><Object name="range"><TriggerBox size="1"/></Object></Object>
        <Object name="range"><TriggerBox size="5"/></Object></Object></Object>)");
    Start();
    const SceneObject& tower = Make("test_tower");
    const Turret& turret = *tower.GetComponentInChildren<Turret>();
    // The namesake of size 1 comes first in the document but lies one level deeper; the direct
    // child of size 5 is nearer and wins.
    EXPECT_EQ(turret.Range->Size, Vec2(5));
    ASSERT_EQ(turret.Shots.size(), 2u);
    EXPECT_EQ(turret.Shots[0].Model.Get(), tower.Find("stone"));
    EXPECT_EQ(turret.Shots[1].Delay, 2);
    // The "@" refers to the template itself, so the reference equals what the store loads, not a
    // copy in the scene.
    EXPECT_EQ(turret.Shots[1].Model, App().Assets().Load<SceneObject>("test_frame"));
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
    // Pairs of a faulty snippet and a part of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"<Object></Objet>", "mismatch"},
        {"<Object>words</Object>", "stray text"},
        {"<Nonesuch/>", "unknown component Nonesuch"},
        {R"(<Object colour="red"/>)", R"(no field "colour")"},
        {R"(<Object pos="1 two"/>)", R"(Object.pos: "1 two")"},
        {R"(<Object anchor="middle"/>)", "Object.anchor"},
        {R"(<SortingGroup layer="top"/>)", R"("top" is no SortingLayer)"},
        {R"(<SpriteRenderer sprite="icons/nonesuch"/>)", R"(no asset "icons/nonesuch")"},
        {R"(<AudioSource clip="test_frame"/>)", "has no AudioClip"},
        {"<Turret/>", "Turret.range: unbound"},
        {R"(<Turret range="nowhere"/>)", R"(no object "nowhere")"},
        {R"(<Turret/><Object name="range"/>)", "has no TriggerBox"},
        {R"(<Turret range=""><shot speed="1"/></Turret>)", R"(shot has no field "speed")"},
        {R"(<Object name="${title}"/>)", "unknown parameter"},
        {R"(<Include template="nonesuch"/>)", R"(no template "nonesuch")"},
        {R"(<Include template="test_frame" height="1"/>)", R"(no parameter "height")"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        assets.Write(fmt::format("faulty{}.xml", i), fmt::format("<Object>\n{}\n</Object>", cases[i].first));
    }
    Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = fmt::format("faulty{}", i);
        EXPECT_THAT([&] { Make(key.c_str()); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith(key + ".xml:2: "), HasSubstr(cases[i].second))));
    }
    // A template that fails leaves no half-built object behind in the scene.
    EXPECT_TRUE(App().Scene().Roots().empty());
}

TEST_F(TemplateTest, ATemplateThatLeadsBackToItselfIsRefused) {
    assets.Write("hen.xml", R"(<Object><Include template="egg"/></Object>)");
    assets.Write("egg.xml", R"(<Include template="hen"/>)");
    assets.Write("mirror.xml", R"(<Object><Turret range="@mirror"/></Object>)");
    Start();
    // Reading hen leads to egg and back to hen; the error is placed in egg.xml, where the circle
    // closes.
    EXPECT_THAT([] { Make("hen"); }, ThrowsMessage<ContentError>(R"(egg.xml:1: template "hen" includes itself)"));
    // Here the circle is a reference, not an inclusion, and the message names the file without a
    // line.
    EXPECT_THAT([] { Make("mirror"); }, ThrowsMessage<ContentError>(StartsWith("mirror.xml: refers to itself")));
}

}  // namespace
