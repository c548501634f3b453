/*
 * Publishes the battle's manager through one application-wide slot and turns component callbacks
 * into one open and one close: OnCreate fills the slot, OnStart opens the mode, OnDisable closes
 * it.
 */
#include "Scripts/Gameplay/ManagerModeBase.h"

#include "Engine/Application.h"

#include <utility>

namespace Gameplay {
namespace {

struct RunningBattle {
    Engine::Ref<ManagerModeBase> Manager;
};

}  // namespace

const Engine::Ref<ManagerModeBase>& ManagerModeBase::instance() {
    return Engine::App().Instance<RunningBattle>().Manager;
}

void ManagerModeBase::OnCreate() {
    Engine::App().Instance<RunningBattle>().Manager = this;
}

void ManagerModeBase::OnStart() {
    _isOpen = true;
    OnOpenMode();
}

void ManagerModeBase::OnDisable() {
    // The flag is cleared before the call, so a disable that comes twice, or before OnStart,
    // closes nothing.
    if (std::exchange(_isOpen, false)) {
        OnCloseMode();
    }
}

void ManagerModeBase::Withdraw(int instanceId) {
    aliveAllies.erase(instanceId);
    aliveEnemies.erase(instanceId);
}

}  // namespace Gameplay
