#pragma once

#include "Scripts/Orvane/Runtime/Core/Views/AnonymousHooks.h"
#include "Scripts/Orvane/Runtime/Core/Views/StackLayer.h"

namespace Orvane {

/// The hooks of a screen or a modal; any may be left out.
struct StackLifecycleCallbacks {
    AsyncHandler initialize;
    AsyncHandler onWillPushEnter;
    Handler onDidPushEnter;
    AsyncHandler onWillPushExit;
    Handler onDidPushExit;
    AsyncHandler onWillPopEnter;
    Handler onDidPopEnter;
    AsyncHandler onWillPopExit;
    Handler onDidPopExit;
    CleanupHandler onCleanup;
};

/// A listener to a screen or a modal, built from callbacks. The handlers of a list are awaited one after the other.
template <class Listener>
class AnonymousStackLifecycleEvent final : public AnonymousLifecycleEvent<Listener> {
public:
    explicit AnonymousStackLifecycleEvent(const StackLifecycleCallbacks& callbacks = {})
        : AnonymousLifecycleEvent<Listener>(callbacks.initialize, callbacks.onCleanup) {
        this->Adopt(OnWillPushEnter, callbacks.onWillPushEnter);
        this->Adopt(OnDidPushEnter, callbacks.onDidPushEnter);
        this->Adopt(OnWillPushExit, callbacks.onWillPushExit);
        this->Adopt(OnDidPushExit, callbacks.onDidPushExit);
        this->Adopt(OnWillPopEnter, callbacks.onWillPopEnter);
        this->Adopt(OnDidPopEnter, callbacks.onDidPopEnter);
        this->Adopt(OnWillPopExit, callbacks.onWillPopExit);
        this->Adopt(OnDidPopExit, callbacks.onDidPopExit);
    }

    Engine::Task<> WillPushEnter(Args args) override { return this->RunInTurn(OnWillPushEnter, args); }
    void DidPushEnter(Args args) override { OnDidPushEnter.Invoke(args); }
    Engine::Task<> WillPushExit(Args args) override { return this->RunInTurn(OnWillPushExit, args); }
    void DidPushExit(Args args) override { OnDidPushExit.Invoke(args); }
    Engine::Task<> WillPopEnter(Args args) override { return this->RunInTurn(OnWillPopEnter, args); }
    void DidPopEnter(Args args) override { OnDidPopEnter.Invoke(args); }
    Engine::Task<> WillPopExit(Args args) override { return this->RunInTurn(OnWillPopExit, args); }
    void DidPopExit(Args args) override { OnDidPopExit.Invoke(args); }

    std::vector<AsyncHandler> OnWillPushEnter;
    std::vector<AsyncHandler> OnWillPushExit;
    std::vector<AsyncHandler> OnWillPopEnter;
    std::vector<AsyncHandler> OnWillPopExit;
    Engine::Event<Args> OnDidPushEnter;
    Engine::Event<Args> OnDidPushExit;
    Engine::Event<Args> OnDidPopEnter;
    Engine::Event<Args> OnDidPopExit;
};

/// Callbacks for the pushes and pops of a container; any may be left out.
template <class... Values>
struct PushPopCallbacks {
    std::function<void(Values...)> onBeforePush;
    std::function<void(Values...)> onAfterPush;
    std::function<void(Values...)> onBeforePop;
    std::function<void(Values...)> onAfterPop;
};

/// A receiver for a stack of Ts, built from callbacks that take the entering view, the exiting one and the args.
template <class T>
class AnonymousStackCallbackReceiver final : public AnonymousHooks, public IStackCallbackReceiver<T> {
public:
    using Ref = Engine::Ref<T>;
    using Callbacks = PushPopCallbacks<Ref, Ref, Args>;
    /// These take the partner of the one view that is watched.
    using PartnerCallbacks = PushPopCallbacks<Ref, Args>;

    explicit AnonymousStackCallbackReceiver(const Callbacks& callbacks = {}) {
        Adopt(OnBeforePush, callbacks.onBeforePush);
        Adopt(OnAfterPush, callbacks.onAfterPush);
        Adopt(OnBeforePop, callbacks.onBeforePop);
        Adopt(OnAfterPop, callbacks.onAfterPop);
    }

    /// Passes on only the pushes in which `view` enters and the pops in which it exits.
    AnonymousStackCallbackReceiver(Ref view, const PartnerCallbacks& callbacks)
        : AnonymousStackCallbackReceiver(
              Callbacks{About(view, true, callbacks.onBeforePush), About(view, true, callbacks.onAfterPush),
                        About(view, false, callbacks.onBeforePop), About(view, false, callbacks.onAfterPop)}) {}

    void BeforePush(Ref enter, Ref exit, Args args) override { OnBeforePush.Invoke(enter, exit, args); }
    void AfterPush(Ref enter, Ref exit, Args args) override { OnAfterPush.Invoke(enter, exit, args); }
    void BeforePop(Ref enter, Ref exit, Args args) override { OnBeforePop.Invoke(enter, exit, args); }
    void AfterPop(Ref enter, Ref exit, Args args) override { OnAfterPop.Invoke(enter, exit, args); }

    Engine::Event<Ref, Ref, Args> OnBeforePush;
    Engine::Event<Ref, Ref, Args> OnAfterPush;
    Engine::Event<Ref, Ref, Args> OnBeforePop;
    Engine::Event<Ref, Ref, Args> OnAfterPop;

private:
    static auto About(Ref view, bool push, std::function<void(Ref, Args)> callback) {
        return [=](Ref enter, Ref exit, Args args) {
            if (callback && view && (push ? enter : exit) == view) {
                callback(push ? exit : enter, args);
            }
        };
    }
};

}  // namespace Orvane
