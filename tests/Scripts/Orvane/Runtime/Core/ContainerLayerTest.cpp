/*
 * Tests what the screen, modal and activity layers have in common: pooling of views, lookup of
 * layers, and transitions whose view disappears midway. A view comes from a loaded template, and
 * OpenLoads counts the templates still held, so each pooling test checks both the instance and its
 * template. Destruction takes effect when a frame runs, which is why many checks come after
 * RunFrames.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/LayerTest.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayerManager.h"

namespace Orvane {
namespace {

using Engine::LogLevel;
using testing::ElementsAre;
using ContainerLayerTest = Testing::LayerTest;

TEST_F(ContainerLayerTest, ThePolicyOverridesTheSettingsAndOnlyAParkedViewKeepsItsTemplate) {
    // Setting is the default of the layer, Policy the choice made for one window, and Parked tells
    // whether the view should outlive its hiding. Only UseSettings lets the default decide.
    struct Case {
        bool Setting;
        PoolingPolicy Policy;
        bool Parked;
    };
    for (const auto [setting, policy, parked] : {Case{false, PoolingPolicy::UseSettings, false},
                                                 {true, PoolingPolicy::UseSettings, true},
                                                 {false, PoolingPolicy::EnablePooling, true},
                                                 {true, PoolingPolicy::DisablePooling, false}}) {
        Launch("ProbeActivity", fmt::format(R"(enablePooling="{}")", setting));
        const WindowOptions options{"a", false, {}, false, policy};
        activities->Show(options);
        const auto first = activities->Activities().at("a").View;
        activities->Hide("a", false);
        // Straight after the hide the template is still held in all four cases. The frame that
        // follows releases it, unless a parked view still needs it.
        EXPECT_EQ(OpenLoads(), 1);
        stage->RunFrames(1);
        EXPECT_EQ(OpenLoads(), parked ? 1 : 0);
        // The reference becomes empty once its view is destroyed, so this shows whether the
        // instance itself survived.
        EXPECT_EQ(static_cast<bool>(first), parked);

        TakeTrace();
        activities->Show(options);
        EXPECT_EQ(activities->Activities().at("a").View == first, parked);
        EXPECT_TRUE(IsShown(*activities->Activities().at("a").View));
        // A view taken from the pool runs Initialize again, so its trace can't be told from that
        // of a new one.
        EXPECT_EQ(TakeTrace(), "a.Initialize a.WillShow a.DidShow");
    }
}

TEST_F(ContainerLayerTest, APoolCanBeFilledAheadAndTrimmed) {
    Launch("ProbeScreen");
    screens->Preload("a", false, 0);
    EXPECT_THAT(TakeLog(LogLevel::warning),
                ElementsAre("The amount of preloaded view instances should be greater than 0."));
    screens->Preload("a", false, 1);
    screens->Preload("a", true, 2);
    stage->RunFrames(1);
    // The number is an upper limit and not a target: with 1 + 2 = 3 views in the pool, a limit of
    // 5 neither adds nor removes any. All three share one template, hence a single open load.
    screens->KeepInPool("a", 5);
    EXPECT_EQ(screens->CountInPool("a"), 3);
    EXPECT_EQ(OpenLoads(), 1);

    Engine::Ref<Modal> wrongClass;
    // The pool holds views for this path, but none of the requested class, so nothing is handed
    // out.
    EXPECT_FALSE(screens->GetFromPool("a", PoolingPolicy::EnablePooling, wrongClass));
    EXPECT_TRUE(screens->GetViewAsync<Screen>("a").IsDone()) << "the template is loaded already";
    // Trimming to zero destroys the last instances, and with them goes the reason to hold the
    // template.
    screens->KeepInPool("a", 0);
    stage->RunFrames(1);
    EXPECT_TRUE(screens->PoolTransform()->Children().empty());
    EXPECT_EQ(OpenLoads(), 0);
}

TEST_F(ContainerLayerTest, LayersAreFoundByNameTypeOrContentUntilTheyAreDestroyed) {
    Launch("ProbeModal");
    GlobalContainerLayerManager& manager = *GlobalContainerLayerManager::Root();
    manager.Add(*screens);
    ASSERT_EQ(manager.ContainerLayers().size(), 3u);
    EXPECT_EQ(manager.Find<ContainerLayer>(), screens.Get());
    EXPECT_EQ(manager.Find<ContainerLayer>("Modals"), modals.Get());
    EXPECT_EQ(modals->Canvas()->Layer, Engine::SortingLayer::overlay);
    EXPECT_EQ(modals->Canvas()->Order, 7);
    // Taken now because the modal layer is gone by the time the last line of this test needs its
    // settings.
    const auto settings = modals->Settings;
    // A name can be used by one layer at a time. After Clear and a frame the same call succeeds,
    // so a destroyed layer gives its name back.
    EXPECT_THROW(ModalContainer::Create({.name = "Modals"}, manager, settings), std::invalid_argument);

    modals->Push(AtOnce("a"));
    const Engine::SceneObject& dialog = modals->Current().View->Node();
    EXPECT_EQ(ModalContainer::Of(dialog), modals);
    EXPECT_FALSE(ScreenContainer::Of(dialog));
    Engine::Ref<IView> child;
    EXPECT_TRUE(modals->TryGetView(dialog.Name, child));
    // The name exists but belongs to a layer of another type, so the typed lookup finds nothing.
    EXPECT_FALSE(manager.Find<ScreenContainer>("Modals"));

    manager.Clear();
    stage->RunFrames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(manager.Find<ModalContainer>());
    EXPECT_FALSE(ModalContainer::TryFind("Modals", modals));
    // Each failed lookup has logged one error, in the order of the calls above: by parent, by
    // name, by type, and by the container's own name search.
    EXPECT_THAT(
        TakeLog(LogLevel::error),
        ElementsAre("Cannot find any parent ScreenContainer component", "Cannot find layer Modals",
                    "Cannot find layer of type ModalContainer", "Cannot find any ModalContainer by name `Modals`"));
    EXPECT_NO_THROW(ModalContainer::Create({.name = "Modals"}, manager, settings));
}

TEST_F(ContainerLayerTest, ADestroyedLayerIsNoLongerTheAnswerForWhatOnceAskedIt) {
    Launch("ProbeModal");
    ModalContainer& other =
        ModalContainer::Create({.name = "Other"}, *GlobalContainerLayerManager::Root(), modals->Settings);
    Engine::SceneObject& asker = Engine::App().Scene().Create("asker", &modals->Node());
    // Asking once before the move matters: an answer remembered from this call would be out of
    // date after it.
    ASSERT_EQ(ModalContainer::Of(asker), modals);

    // The node has to move before its old parent is destroyed, or it would be destroyed along with
    // it.
    asker.SetParent(&other.Node());
    modals->Node().Destroy();
    stage->RunFrames(1);
    EXPECT_EQ(ModalContainer::Of(asker), &other);
}

TEST_F(ContainerLayerTest, AViewThatEndsWhileItsArtIsAwaitedEndsItsTransitionQuietlyAndFreesTheLayer) {
    for (const std::string_view viewClass : {"ProbeScreen", "ProbeModal", "ProbeActivity"}) {
        SCOPED_TRACE(viewClass);
        Launch(viewClass);
        Engine::Renderer& renderer = Engine::App().Renderer();
        // A host that is about to draw frames and has drawn none yet: no view's art is ready.
        renderer.WillDrawFrames();
        // Gives the three kinds of layer one way to start a transition. Only the chosen branch is
        // evaluated, so the path is moved once.
        const auto show = [&](std::string path) {
            return viewClass == "ProbeScreen"  ? screens->PushAsync(AtOnce(std::move(path)))
                   : viewClass == "ProbeModal" ? modals->PushAsync(AtOnce(std::move(path)))
                                               : activities->ShowAsync(AtOnce(std::move(path)));
        };
        const Engine::Task<> shown = show("a");
        stage->RunFrames(2);
        // The transition must really be waiting for its art here; otherwise the steps below would
        // end a finished one and prove nothing.
        ASSERT_EQ(renderer.ArtWaits(), 1);
        // An activity is closed while it waits, as when the game changes mode; a screen or dialog is destroyed.
        if (viewClass == "ProbeActivity") {
            activities->Hide("a", false);
        } else {
            for (View* view : Engine::App().Scene().FindAllByType<View>(true)) {
                if (view->Identifier == "a") {
                    view->Node().Destroy();
                }
            }
        }
        stage->RunFrames(3);
        ASSERT_TRUE(shown.IsDone());
        // The task ends instead of hanging, and the cancellation stays inside it until Result is
        // called. The wait is also taken off the renderer's count.
        EXPECT_THROW(shown.Result(), Engine::OperationCancelled);
        EXPECT_EQ(renderer.ArtWaits(), 0);

        renderer.DrawComplete(0.5f);
        // Now that drawing is reported complete, a new view opens within the call. It could not if
        // the ended transition still held the layer.
        EXPECT_TRUE(show("b").IsDone());
        stage->RunFrames(1);
        // The branches have unrelated pointer types, so the casts give the conditional expression
        // one common type.
        const Engine::Component* layer = viewClass == "ProbeScreen"  ? static_cast<Engine::Component*>(screens.Get())
                                         : viewClass == "ProbeModal" ? static_cast<Engine::Component*>(modals.Get())
                                                                     : activities.Get();
        // Nothing of a remains beside b. The expected text for the modal layer has an extra "-" in
        // front of the dialog.
        EXPECT_EQ(Children(*layer), viewClass == "ProbeModal" ? "-b" : "b");
    }
}

}  // namespace
}  // namespace Orvane
