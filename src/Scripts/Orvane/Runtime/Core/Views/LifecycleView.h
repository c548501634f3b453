#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Orvane/Runtime/Core/Shared/Args.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"
#include "Scripts/Orvane/Runtime/Foundation/Collections/PriorityList.h"

#include <optional>
#include <utility>
#include <vector>

namespace Orvane {

/// What screens, modals, activities and sheets have in common: lifecycle listeners, of which the view itself is one,
/// and the state of the running transition.
template <class Base, class Listener, class AnimationType>
class LifecycleView : public Base, public Listener {
public:
    /// Lower priorities are called first. The view's own hooks have priority 0, and join when it is loaded.
    void AddLifecycleEvent(Link<Listener> lifecycleEvent, int priority = 0) {
        _lifecycleEvents.Add(std::move(lifecycleEvent), priority);
    }
    void RemoveLifecycleEvent(const Link<Listener>& lifecycleEvent) { _lifecycleEvents.Remove(lifecycleEvent); }

    bool IsTransitioning() const { return _isTransitioning; }
    std::optional<AnimationType> TransitionAnimationType() const { return _transitionAnimationType; }
    /// From 0 at the start of a transition to 1 at its end.
    float TransitionAnimationProgress() const { return _transitionAnimationProgress; }
    void SetTransitionProgress(float progress) {
        _transitionAnimationProgress = progress;
        TransitionAnimationProgressChanged.Invoke(progress);
    }
    ProgressReporter TransitionProgressReporter() {
        return [self = Engine::Ref<LifecycleView>{this}](float progress) {
            if (self) {
                self->SetTransitionProgress(progress);
            }
        };
    }

    /// For the container: the last step before it lets go of the view.
    Engine::Task<> BeforeReleaseAsync() {
        return View::WaitForAsync(Listeners(), [](const Link<Listener>& listener) {
            return listener ? listener->Cleanup() : Engine::Task<>{};
        });
    }

    /// For the container: puts the view at rest, shown or hidden, after a transition that failed. Calls no listener.
    void Settle(bool shown) {
        EndTransition();
        this->Stretch();
        this->SetAlpha(shown ? 1 : 0);
        this->SetActiveSelf(shown);
    }

    Engine::Event<float> TransitionAnimationProgressChanged;

protected:
    /// The start of every load step.
    void AttachTo(Engine::SceneObject& parentTransform) {
        SetListensToItself(true);
        this->SetIdentifer();
        this->SetParent(&parentTransform);
        this->Stretch();
    }

    void SetListensToItself(bool listens) {
        if (std::exchange(_listensToItself, listens) == listens) {
            return;
        }
        if (listens) {
            AddLifecycleEvent(*this);
        } else {
            RemoveLifecycleEvent(*this);
        }
    }

    /// Starts a transition. A view that moves in it, which is one with a type, is revealed at that alpha.
    void BeginTransition(std::optional<AnimationType> type = {}, float alpha = 1) {
        ++_transitionCount;
        _isTransitioning = true;
        _transitionAnimationType = type;
        if (type) {
            this->Reveal(alpha);
        }
        SetTransitionProgress(0);
    }

    /// Shows the view, with the animation if there is one.
    Engine::Task<> MoveIn(Link<ITransitionAnimation> animation, const View* partner) {
        this->SetAlpha(1);
        if (animation) {
            co_await this->PlayAnimation(animation, partner, TransitionProgressReporter());
        }
        this->Stretch();
        SetTransitionProgress(1);
    }

    /// Makes the view transparent, after the animation if there is one.
    Engine::Task<> MoveOut(Link<ITransitionAnimation> animation, const View* partner) {
        if (animation) {
            co_await this->PlayAnimation(animation, partner, TransitionProgressReporter());
        }
        this->SetAlpha(0);
        SetTransitionProgress(1);
    }

    /// Calls a Did hook on each listener and ends the transition. False when a listener has begun the view's next
    /// transition, whose state is then left alone.
    bool FinishTransition(void (Listener::*hook)(Args), const Args& args) {
        const int transition = _transitionCount;
        for (const Link<Listener>& listener : Listeners()) {
            if (listener) {
                ((*listener).*hook)(args);
            }
        }
        if (_transitionCount == transition) {
            EndTransition();
        }
        return _transitionCount == transition;
    }

    /// Calls a hook on each listener, waiting for one before the next.
    Engine::Task<> DispatchAsync(Engine::Task<> (Listener::*hook)(Args), Args args) {
        return View::WaitForAsync(Listeners(), [hook, args](const Link<Listener>& listener) {
            return listener ? ((*listener).*hook)(args) : Engine::Task<>{};
        });
    }

private:
    void EndTransition() {
        _isTransitioning = false;
        _transitionAnimationType.reset();
    }

    /// A copy, because listeners may come and go while they are called.
    std::vector<Link<Listener>> Listeners() const {
        std::vector<Link<Listener>> listeners;
        for (const Link<Listener>& listener : _lifecycleEvents) {
            listeners.push_back(listener);
        }
        return listeners;
    }

    PriorityList<Link<Listener>> _lifecycleEvents;
    bool _listensToItself = false;
    int _transitionCount = 0;
    bool _isTransitioning = false;
    std::optional<AnimationType> _transitionAnimationType;
    float _transitionAnimationProgress = 0;
};

}  // namespace Orvane
