#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScopeExit.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvane {

class WayfarerSettings;

/// Marks a container as busy and, unless the settings allow touches, locks it for the length of a transition. Both end
/// with the lock, so a transition that fails never leaves the UI stuck.
class TransitionLock {
public:
    /// `isInTransition` is a member of `container`, or null for one that runs several transitions at once.
    TransitionLock(const Engine::Object& container, bool* isInTransition, Engine::CanvasGroup& group,
                   const WayfarerSettings& settings);
    TransitionLock(const TransitionLock&) = delete;
    TransitionLock& operator=(const TransitionLock&) = delete;
    ~TransitionLock();

    /// The change has been made: the hooks that follow may start the next transition. Touches stay locked.
    void Commit();
    bool IsCommitted() const { return _committed; }

private:
    Engine::Ref<bool> _isInTransition;
    Engine::Ref<Engine::CanvasGroup> _lockedGroup;
    bool _committed = false;
};

/// Runs `action` when a transition's scope is left, by success or failure, unless the container is gone by then.
template <class Action>
[[nodiscard]] auto AtEnd(const Engine::Object& container, Action action) {
    return Engine::ScopeExit([life = container.Life(), action] {
        if (life.IsAlive()) {
            action();
        }
    });
}

}  // namespace Orvane
