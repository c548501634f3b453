#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Orvane/Runtime/Core/Shared/Args.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"

#include <functional>
#include <utility>
#include <vector>

namespace Orvane {

/// A handler that the transition waits for. A lambda may capture and return a task, but not be a coroutine itself.
using AsyncHandler = std::function<Engine::Task<>(Args)>;
using CleanupHandler = std::function<Engine::Task<>()>;
using Handler = std::function<void(Args)>;

/// The base of the listeners and receivers that are built from callbacks. It owns the callbacks that it starts with.
class AnonymousHooks : public Engine::Object {
protected:
    template <class Callback>
    static void Adopt(std::vector<Callback>& handlers, Callback callback) {
        if (callback) {
            handlers.push_back(std::move(callback));
        }
    }

    template <class... Values>
    void Adopt(Engine::Event<Values...>& event, std::function<void(Values...)> callback) {
        if (callback) {
            event.Add(this, std::move(callback));
        }
    }

    template <class Callback, class... Values>
    static Engine::Task<> RunInTurn(const std::vector<Callback>& handlers, Values... values) {
        return View::WaitForAsync(handlers, [values...](const Callback& handler) { return handler(values...); });
    }
};

/// What a lifecycle listener of any kind of view has when it is built from callbacks: the first and the last hook.
template <class Listener>
class AnonymousLifecycleEvent : public AnonymousHooks, public Listener {
public:
    Engine::Task<> Initialize(Args args) override { return RunInTurn(OnInitialize, args); }
    Engine::Task<> Cleanup() override { return RunInTurn(OnCleanup); }

    std::vector<AsyncHandler> OnInitialize;
    std::vector<CleanupHandler> OnCleanup;

protected:
    AnonymousLifecycleEvent(AsyncHandler initialize, CleanupHandler onCleanup) {
        Adopt(OnInitialize, std::move(initialize));
        Adopt(OnCleanup, std::move(onCleanup));
    }
};

/// Builds a listener from callbacks and adds it to a view.
template <class Anonymous, class Target, class Callbacks>
std::shared_ptr<Anonymous> AddAnonymousLifecycleEvent(Target& view, Callbacks callbacks, int priority) {
    auto listener = std::make_shared<Anonymous>(std::move(callbacks));
    view.AddLifecycleEvent(listener, priority);
    return listener;
}

}  // namespace Orvane
