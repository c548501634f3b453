/*
 * Gives the tests of the layer containers a common world: probe views that write the hooks they
 * receive into one trace, and a fixture that builds a UI with a screen, a modal and an activity
 * layer. A test calls Launch first, since only that boots the engine and fills the three container
 * references. It then drives a container and compares strings from TakeTrace, Paths or Children
 * with what it expects. The trace is one instance held by the application, so the order of hooks
 * across different views shows in a single list.
 */
#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Orvane/Runtime/Components.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityExtensions.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalExtensions.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenExtensions.h"
#include "Support/StageTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Testing {

/// Records the hooks of the probe views, and lets a test act inside one.
struct HookTrace {
    // An entry is the view's identifier, a dot and the hook, such as "b.WillPushEnter".
    std::vector<std::string> Calls;
    // The keys have the same form as the entries of Calls, so an action belongs to one hook of one
    // view.
    std::map<std::string, std::function<void()>> Actions;

    static HookTrace& Current() { return Engine::App().Instance<HookTrace>(); }
    /// An action runs once.
    static Engine::Task<> Record(const Orvane::View& view, std::string_view hook) {
        const std::string call = fmt::format("{}.{}", view.Identifier, hook);
        // The call is noted before its action runs, so a hook that throws still appears in the
        // trace.
        Current().Calls.push_back(call);
        // The action leaves the map before it runs. It may therefore start a transition that
        // reaches the same hook again, or set a new action for it, without running twice.
        if (const auto action = Current().Actions.extract(call)) {
            action.mapped()();
        }
        // This is a plain function and not a coroutine, so an exception from an action leaves the
        // hook directly instead of being stored in the returned task.
        return {};
    }
};

// Screens and modals share the same push and pop hooks, so one set of overrides serves both.
template <class Base>
class StackProbe : public Base {
    Engine::Task<> Initialize(Orvane::Args) override { return HookTrace::Record(*this, "Initialize"); }
    Engine::Task<> WillPushEnter(Orvane::Args) override { return HookTrace::Record(*this, "WillPushEnter"); }
    // The Did hooks return nothing, so the transition cannot wait for them and the task is
    // dropped.
    void DidPushEnter(Orvane::Args) override { HookTrace::Record(*this, "DidPushEnter").Forget(); }
    Engine::Task<> WillPushExit(Orvane::Args) override { return HookTrace::Record(*this, "WillPushExit"); }
    void DidPushExit(Orvane::Args) override { HookTrace::Record(*this, "DidPushExit").Forget(); }
    Engine::Task<> WillPopEnter(Orvane::Args) override { return HookTrace::Record(*this, "WillPopEnter"); }
    void DidPopEnter(Orvane::Args) override { HookTrace::Record(*this, "DidPopEnter").Forget(); }
    Engine::Task<> WillPopExit(Orvane::Args) override { return HookTrace::Record(*this, "WillPopExit"); }
    void DidPopExit(Orvane::Args) override { HookTrace::Record(*this, "DidPopExit").Forget(); }
    Engine::Task<> Cleanup() override { return HookTrace::Record(*this, "Cleanup"); }
};

class ProbeScreen final : public StackProbe<Orvane::Screen> {};
class ProbeModal final : public StackProbe<Orvane::Modal> {};

// Activities are shown and hidden rather than stacked, so they need their own overrides.
class ProbeActivity final : public Orvane::Activity {
    Engine::Task<> Initialize(Orvane::Args) override { return HookTrace::Record(*this, "Initialize"); }
    Engine::Task<> WillShow(Orvane::Args) override { return HookTrace::Record(*this, "WillShow"); }
    void DidShow(Orvane::Args) override { HookTrace::Record(*this, "DidShow").Forget(); }
    Engine::Task<> WillHide(Orvane::Args) override { return HookTrace::Record(*this, "WillHide"); }
    void DidHide(Orvane::Args) override { HookTrace::Record(*this, "DidHide").Forget(); }
    Engine::Task<> Cleanup() override { return HookTrace::Record(*this, "Cleanup"); }
};

/// A UI with one layer of each kind, and the built-in templates "a", "b" and "c" of one class of view.
class LayerTest : public StageTest {
protected:
    void WriteView(std::string_view path, std::string_view components) const {
        assets.Write(fmt::format("builtin/{}.xml", path),
                     fmt::format(R"(<Object name="{}">{}</Object>)", path, components));
    }

    void Launch(std::string_view viewClass, std::string_view settings = "") {
        for (const char* path : {"a", "b", "c"}) {
            // The identifier is set by hand to the path, which makes the trace read "a.Initialize"
            // for the template "a".
            WriteView(path,
                      fmt::format(R"(<{} useTemplateNameAsIdentifier="false" identifier="{}"/>)", viewClass, path));
        }
        // A template without a view component, for containers that look for one and find none.
        WriteView("bare", "");
        WriteView("DefaultModalBackdrop", R"(<Image solid="true" color="#00000080"/><ModalBackdrop/>)");
        // The settings are pasted in as attributes of WayfarerSettings, so a test passes text such
        // as enablePooling="true".
        assets.Write("probe_ui.xml", fmt::format(R"(<Object><Object name="ui">
            <Canvas fillsScreen="true"/>
            <WayfarerLauncher wayfarerSettings="." containerLayerSettings="."/>
            <WayfarerSettings {}/>
            <ContainerLayerSettings>
              <containerLayers name="Screens" layerType="Screen"/>
              <containerLayers name="Modals" layerType="Modal" overrideSorting="true" sortingLayer="overlay" orderInLayer="7"/>
              <containerLayers name="Activities" layerType="Activity"/>
            </ContainerLayerSettings>
          </Object></Object>)",
                                                 settings));
        Boot();
        // The classes have to be registered before the scene loads and the templates are used,
        // because the markup refers to them by name.
        Orvane::RegisterComponents(Engine::App().Components());
        Engine::App().Components().Add<ProbeScreen, ProbeModal, ProbeActivity>();
        Engine::App().Scene().Load("probe_ui");
        // The layers are looked up only after a frame has run, by the names given in the layer
        // settings.
        stage->RunFrames(1);
        screens = Orvane::ScreenContainer::Find("Screens");
        modals = Orvane::ModalContainer::Find("Modals");
        activities = Orvane::ActivityContainer::Find("Activities");
    }

    /// Options with nothing to wait for.
    static Orvane::WindowOptions AtOnce(std::string path) { return {std::move(path), false, {}, false}; }
    /// The hooks since the last call, joined by spaces.
    static std::string TakeTrace() {
        // The exchange leaves an empty list behind, so the next check sees only newer calls. No
        // calls give an empty string.
        return fmt::format("{}", fmt::join(std::exchange(HookTrace::Current().Calls, {}), " "));
    }
    // A second action for the same call replaces the first.
    static void Inside(const std::string& call, std::function<void()> action) {
        HookTrace::Current().Actions[call] = std::move(action);
    }
    // Like other actions the failure happens once, so a later transition through the same hook
    // succeeds.
    static void FailIn(const std::string& call) {
        Inside(call, [] { throw std::runtime_error("The hook failed."); });
    }
    static int OpenLoads() { return Engine::App().Assets().OpenRequests(); }

    template <class T>
    static std::string Paths(const std::vector<Orvane::ViewRef<T>>& stack) {
        // The paths run from the bottom of the stack to the top: pushing "a" and then "b" gives
        // "ab".
        std::string paths;
        for (const auto& entry : stack) {
            paths += entry.ResourcePath;
        }
        return paths;
    }

    /// A letter for each child in drawing order: its identifier, or '-' for a backdrop.
    static std::string Children(const Engine::Component& container) {
        // Two modals, each in front of its own backdrop, give "-a-b". A child must be a backdrop
        // or a view, because the view is used without a check.
        std::string letters;
        for (const Engine::SceneObject* child : container.Node().Children()) {
            letters +=
                child->GetComponent<Orvane::ModalBackdrop>() ? "-" : child->GetComponent<Orvane::View>()->Identifier;
        }
        return letters;
    }

    // The comparisons are exact, so a view that is still fading, sliding or scaled does not count
    // as shown.
    static bool IsShown(const Orvane::View& view) {
        return view.Node().IsActiveInHierarchy() && view.Alpha() == 1 &&
               view.Node().WorldRect().Min == Engine::Vec2{0} && view.Node().WorldRect().Max == Engine::CANVAS_SIZE;
    }

    Engine::Ref<Orvane::ScreenContainer> screens;
    Engine::Ref<Orvane::ModalContainer> modals;
    Engine::Ref<Orvane::ActivityContainer> activities;
};

}  // namespace Testing
