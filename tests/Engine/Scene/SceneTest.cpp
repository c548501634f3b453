/*
 * Takes scenes through loading, frames, copying, reparenting and restart, and compares the
 * component hooks that ran as one string in call order. Start puts a pointer to the fixture's
 * script into the app's instances, and a Witness fetches it while being constructed, so it has to
 * be there before an object with a Witness is made. A test can plant a reaction under a hook's
 * name to act from within that hook. Reading the record empties it, so an expectation covers what
 * ran since the last reading.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Support/StageTest.h"

#include <map>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// The hooks that ran, as "object.hook", and what is to happen once inside some of them.
struct Script {
    std::string Calls;
    std::map<std::string, std::function<void(SceneObject&)>> Reactions;
};

class Witness final : public Component {
public:
    // A partner or crew that the markup leaves out is filled from the child of that name: in
    // team.xml the root's Witness gets the Witness on "partner" and the two children of "crew",
    // while the one on "partner" names its parent with "..".
    void Bind(Fields& fields) override {
        fields.Add("number", Number);
        fields.AddOptional("partner", Partner);
        fields.AddOptional("crew", Crew);
    }

    int Number = 0;
    Ref<Witness> Partner;
    std::vector<Ref<SceneObject>> Crew;

private:
    void OnCreate() override { Report("create"); }
    void OnEnable() override { Report("enable"); }
    void OnStart() override { Report("start"); }
    void FixedUpdate() override { Report("fixed"); }
    void Update() override { Report("update"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroy() override { Report("destroy"); }

    void Report(const std::string& hook) {
        const std::string call = Node().BaseName() + "." + hook;
        _script->Calls += (_script->Calls.empty() ? "" : " ") + call;
        // Extracting takes the entry out of the map but keeps its function alive in the node
        // handle, so a reaction can run the same hook again or change the map without being called
        // twice.
        if (const auto reaction = _script->Reactions.extract(call)) {
            reaction.mapped()(Node());
        }
    }

    Script* _script = App().Instance<Script*>();
};

class SceneTest : public Testing::StageTest {
protected:
    void SetUp() override {
        assets.Write("family.xml", R"(<Object><Object name="a"><Witness/><Object name="b"><Witness/></Object>
            <Object name="asleep" active="false"><Witness/></Object></Object></Object>)");
        assets.Write("elsewhere.xml", R"(<Object><Object name="z"><Witness/></Object></Object>)");
        assets.Write("team.xml", R"(<Object><Witness number="7"/><Object name="partner"><Witness partner=".."/></Object>
            <Object name="crew"><Object name="one"/><Object name="two"/></Object></Object>)");
        Start();
    }

    void Start() {
        Boot();
        App().Instance<Script*>() = &script;
        App().Components().Add<Witness>();
        scene = &App().Scene();
    }

    std::string Calls() { return std::exchange(script.Calls, ""); }

    /// Loads the family and lets it start.
    void Settle() {
        scene->Load("family");
        stage->RunFrames(1);
        Calls();
    }

    Script script;
    Scene* scene = nullptr;
};

TEST_F(SceneTest, HooksRunParentsFirstAndFollowActivation) {
    scene->Load("family");
    // asleep is inactive, so its create waits until it is first active.
    EXPECT_EQ(Calls(), "a.create a.enable b.create b.enable");
    stage->RunFrames(1);
    EXPECT_EQ(Calls(), "a.start b.start a.fixed b.fixed a.update b.update");

    SceneObject& a = stage->Require("a");
    a.SetActive(false);
    a.Find("asleep")->SetActive(true);
    a.Find("b")->GetComponent<Witness>()->SetEnabled(false);
    stage->RunFrames(1);
    // Only the deactivation of a is heard: activating asleep below an inactive parent, or
    // disabling a component that is already off through its parent, calls no hook.
    EXPECT_EQ(Calls(), "a.disable b.disable");

    a.SetActive(true);
    App().Time().TimeScale = 0;
    stage->RunFrames(1);
    // b stays out because its own component is still disabled, a is not started twice, and a time
    // scale of 0 leaves out the fixed step but not the update.
    EXPECT_EQ(Calls(), "a.enable asleep.create asleep.enable asleep.start a.update asleep.update");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    Settle();
    const Ref<SceneObject> b = stage->Require("b");
    script.Reactions["a.fixed"] = [](SceneObject& a) {
        a.Find("b")->Destroy();
        a.Destroy();
        a.Destroy();
    };
    stage->RunFrames(2);
    // Both objects finish the frame and then go in the order of the requests, b first. The
    // repeated request for a adds nothing.
    EXPECT_EQ(Calls(), "a.fixed b.fixed a.update b.update b.disable b.destroy a.disable a.destroy");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->SetActive(true), DeadReference);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Settle();
    script.Reactions["a.update"] = [](SceneObject&) { throw std::runtime_error("broken"); };
    stage->RunFrames(1);
    EXPECT_THAT(Calls(), HasSubstr("b.update"));
    EXPECT_THAT(TakeLog(LogLevel::exception), ElementsAre("broken"));
}

TEST_F(SceneTest, AListenerMayDestroyItsOwnerAndTheEventThatCallsIt) {
    auto event = std::make_unique<Event<>>();
    auto first = std::make_unique<Object>();
    auto second = std::make_unique<Object>();
    std::string heard;
    // After this listener only third is heard: second is skipped because its owner is gone, "late"
    // because it was added during the call, and the end of the event itself doesn't stop the
    // round.
    event->Add(first.get(), [&] {
        event->Add(&scene->Create("late"), [&] { heard += "late"; });
        first.reset();
        second.reset();
        event.reset();
        heard += "first ";
    });
    event->Add(second.get(), [&] { heard += "second "; });
    event->Add(&scene->Create("third"), [&] { heard += "third"; });
    event->Invoke();
    EXPECT_EQ(heard, "first third");
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    Witness& first = *scene->Instantiate(App().Assets().Require<SceneObject>("team")).GetComponent<Witness>();
    SceneObject& outsider = scene->Create("outsider");
    first.Crew.emplace_back(outsider);
    ++first.Number;

    // The copy is taken from the live object, so Number is 7 + 1. References to parts of the
    // original turn to the copy's counterparts, while the outsider is shared.
    Witness& second = scene->Instantiate(first);
    SceneObject& copy = second.Node();
    EXPECT_EQ(second.Number, 8);
    EXPECT_EQ(&second.Partner->Node(), copy.Find("partner"));
    EXPECT_EQ(second.Partner->Partner.Get(), &second);
    EXPECT_THAT(second.Crew, ElementsAre(copy.Find("one"), copy.Find("two"), &outsider));

    Witness& twin = copy.AddComponent<Witness>();
    twin.Number = 2;
    // The object now has two Witnesses, with 8 and 2; the call returns the counterpart of the one
    // it was given.
    EXPECT_EQ(scene->Instantiate(twin).Number, 2);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPositionAndRefusesACycle) {
    SceneObject& parent = scene->Create("parent");
    parent.Position = {10, 0};
    parent.Scale = {-2, 2};
    SceneObject& child = scene->Create("child");
    child.Position = {4, 6};
    child.SetParent(&parent, true);
    // The local position that keeps the child at (4, 6) is ((4 - 10) / -2, (6 - 0) / 2) = (3, 3).
    EXPECT_EQ(child.Position, Vec2(3, 3));
    EXPECT_EQ(child.WorldPosition(), Vec2(4, 6));
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ALoadKeepsOnlySurvivorsAndAFailedOneKeepsEverything) {
    Settle();
    EXPECT_THROW(scene->Load("nowhere"), ContentError);
    stage->Require("b").KeepAcrossScenes();
    EXPECT_EQ(Calls(), "");
    scene->Load("elsewhere");
    // b outlives its parent a without a hook, and asleep goes unheard because it was never
    // created. The old objects go before the new ones are made.
    EXPECT_EQ(Calls(), "a.disable a.destroy z.create z.enable");
    EXPECT_EQ(scene->FindAllByType<Witness>(true).size(), 2u);
    Quit();
    EXPECT_EQ(Calls(), "z.disable z.destroy b.disable b.destroy");
}

TEST_F(SceneTest, AnyHookMayLoadASceneAndGoOnUsingItsObject) {
    for (const char* hook : {"create", "enable", "start", "fixed", "update", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        Ref<SceneObject> latecomer;
        script.Reactions[std::string{"a."} + hook] = [&](SceneObject& a) {
            scene->Load("elsewhere");
            latecomer = scene->Create("latecomer", &a);
            latecomer->AddComponent<Witness>();
        };
        scene->Load("family");
        stage->RunFrames(1);
        // A load from one of the hooks up to update has replaced a by now. For disable and destroy
        // it is still there and has to be destroyed to make them run.
        if (SceneObject* a = stage->Find("a")) {
            a->Destroy();
        }
        stage->RunFrames(2);
        EXPECT_FALSE(latecomer);
        Calls();
        stage->RunFrames(1);
        EXPECT_EQ(Calls(), "z.fixed z.update");
    }
}

TEST_F(SceneTest, ACopyWhoseHookLoadsASceneIsReturnedDestroyed) {
    script.Reactions["team.create"] = [&](SceneObject&) { scene->Load("elsewhere"); };
    // create runs inside Instantiate, so the load ends the copy before the call returns; the
    // result can still be asked whether it lives.
    EXPECT_FALSE(scene->Instantiate(*App().Assets().Require<SceneObject>("team").GetComponent<Witness>()).IsAlive());
}

TEST_F(SceneTest, WhatAHookMovesBelowADyingObjectIsDestroyedProperly) {
    Settle();
    SceneObject& guest = scene->Create("guest");
    guest.AddComponent<Witness>();
    script.Reactions["a.destroy"] = [&](SceneObject& a) { guest.SetParent(&a); };
    stage->Require("a").Destroy();
    stage->RunFrames(1);
    // Moving guest below the dying a disables it at once, and its destroy follows that of b, which
    // was a child before it.
    EXPECT_THAT(Calls(), HasSubstr("a.destroy guest.disable b.destroy guest.destroy"));
}

Task<> HoldForever(std::shared_ptr<int>) {
    // Nothing completes this source, so the coroutine stays suspended and its frame keeps the
    // parameter, and with it one share of the pointer.
    const TaskSource<> never;
    co_await never.GetTask();
}

TEST_F(SceneTest, ClosingFreesWhatStillRunsAndARestartBeginsClean) {
    Settle();
    const int firstDraw = App().Random().Range(0, 1000000);
    const auto held = std::make_shared<int>();
    HoldForever(held).Forget();
    Tweens::Value(stage->Require("a"), 0, 1, 100, [held](float) {});
    App().Instance<std::shared_ptr<int>>() = held;
    // The local variable, the suspended task, the tween's function and the app's instance hold one
    // share each; the restart has to drop the last three.
    ASSERT_EQ(held.use_count(), 4);

    Start();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(App().FindInstance<std::shared_ptr<int>>(), nullptr);
    EXPECT_TRUE(scene->Roots().empty());
    EXPECT_EQ(App().Random().Range(0, 1000000), firstDraw);
}

}  // namespace
