#include "Scripts/Orvane/Runtime/Core/Views/TransitionLock.h"

#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

#include <utility>

namespace Orvane {

TransitionLock::TransitionLock(const Engine::Object& container, bool* isInTransition, Engine::CanvasGroup& group,
                               const WayfarerSettings& settings)
    : _isInTransition(isInTransition, container) {
    if (isInTransition) {
        *isInTransition = true;
    }
    if (!settings.EnableInteractionInTransition()) {
        _lockedGroup = group;
        group.Interactable = false;
    }
}

TransitionLock::~TransitionLock() {
    Commit();
    // A transition that one of our hooks started may still be running; then it is the one to unlock.
    if (_lockedGroup && !(_isInTransition && *_isInTransition)) {
        _lockedGroup->Interactable = true;
    }
}

void TransitionLock::Commit() {
    if (!std::exchange(_committed, true) && _isInTransition) {
        *_isInTransition = false;
    }
}

}  // namespace Orvane
