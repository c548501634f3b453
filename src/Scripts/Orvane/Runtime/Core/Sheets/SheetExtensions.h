#pragma once

#include "Scripts/Orvane/Runtime/Core/Sheets/SheetContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/AnonymousHooks.h"

namespace Orvane {

/// The hooks of a sheet; any may be left out.
struct SheetLifecycleCallbacks {
    AsyncHandler initialize;
    AsyncHandler onWillEnter;
    Handler onDidEnter;
    AsyncHandler onWillExit;
    Handler onDidExit;
    CleanupHandler onCleanup;
};

/// A listener to a sheet, built from callbacks. The handlers of a list are awaited one after the other.
class AnonymousSheetLifecycleEvent final : public AnonymousLifecycleEvent<ISheetLifecycleEvent> {
public:
    explicit AnonymousSheetLifecycleEvent(const SheetLifecycleCallbacks& callbacks = {})
        : AnonymousLifecycleEvent(callbacks.initialize, callbacks.onCleanup) {
        Adopt(OnWillEnter, callbacks.onWillEnter);
        Adopt(OnDidEnter, callbacks.onDidEnter);
        Adopt(OnWillExit, callbacks.onWillExit);
        Adopt(OnDidExit, callbacks.onDidExit);
    }

    Engine::Task<> WillEnter(Args args) override { return RunInTurn(OnWillEnter, args); }
    void DidEnter(Args args) override { OnDidEnter.Invoke(args); }
    Engine::Task<> WillExit(Args args) override { return RunInTurn(OnWillExit, args); }
    void DidExit(Args args) override { OnDidExit.Invoke(args); }

    std::vector<AsyncHandler> OnWillEnter;
    std::vector<AsyncHandler> OnWillExit;
    Engine::Event<Args> OnDidEnter;
    Engine::Event<Args> OnDidExit;
};

/// Callbacks for the shows and hides of a container; any may be left out.
struct SheetContainerCallbacks {
    std::function<void(Engine::Ref<Sheet> enterSheet, Engine::Ref<Sheet> exitSheet, Args)> onBeforeShow;
    std::function<void(Engine::Ref<Sheet> enterSheet, Engine::Ref<Sheet> exitSheet, Args)> onAfterShow;
    std::function<void(Engine::Ref<Sheet> exitSheet, Args)> onBeforeHide;
    std::function<void(Engine::Ref<Sheet> exitSheet, Args)> onAfterHide;
};

/// A receiver for a sheet container, built from callbacks.
class AnonymousSheetContainerCallbackReceiver final : public AnonymousHooks, public ISheetContainerCallbackReceiver {
public:
    using Ref = Engine::Ref<Sheet>;

    explicit AnonymousSheetContainerCallbackReceiver(const SheetContainerCallbacks& callbacks = {}) {
        Adopt(OnBeforeShow, callbacks.onBeforeShow);
        Adopt(OnAfterShow, callbacks.onAfterShow);
        Adopt(OnBeforeHide, callbacks.onBeforeHide);
        Adopt(OnAfterHide, callbacks.onAfterHide);
    }

    void BeforeShow(Ref enterSheet, Ref exitSheet, Args args) override {
        OnBeforeShow.Invoke(enterSheet, exitSheet, args);
    }
    void AfterShow(Ref enterSheet, Ref exitSheet, Args args) override {
        OnAfterShow.Invoke(enterSheet, exitSheet, args);
    }
    void BeforeHide(Ref exitSheet, Args args) override { OnBeforeHide.Invoke(exitSheet, args); }
    void AfterHide(Ref exitSheet, Args args) override { OnAfterHide.Invoke(exitSheet, args); }

    Engine::Event<Ref, Ref, Args> OnBeforeShow;
    Engine::Event<Ref, Ref, Args> OnAfterShow;
    Engine::Event<Ref, Args> OnBeforeHide;
    Engine::Event<Ref, Args> OnAfterHide;
};

/// Listening to a sheet with callbacks instead of a class.
namespace SheetExtensions {

inline auto AddLifecycleEvent(Sheet& self, SheetLifecycleCallbacks callbacks, int priority = 0) {
    return AddAnonymousLifecycleEvent<AnonymousSheetLifecycleEvent>(self, std::move(callbacks), priority);
}

}  // namespace SheetExtensions

/// Watching a sheet container with callbacks instead of a class.
namespace SheetContainerExtensions {

inline void AddCallbackReceiver(SheetContainer& self, const SheetContainerCallbacks& callbacks) {
    self.AddCallbackReceiver(std::make_shared<AnonymousSheetContainerCallbackReceiver>(callbacks));
}

}  // namespace SheetContainerExtensions
}  // namespace Orvane
