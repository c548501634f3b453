#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Gameplay/GameplayMode.h"

#include <tsl/ordered_map.h>

namespace Character {
class CharacterBridge;
}

namespace Gameplay {

/// Runs the battle of one scene. It opens when the scene starts, closes when the scene goes, and in between keeps the
/// lists of who is alive on either side, in which units look for their targets.
class ManagerModeBase : public Engine::Component {
public:
    /// Towers and the pet included, by GetIDInstance and in the order of arrival.
    using Registry = tsl::ordered_map<int, Engine::Ref<Character::CharacterBridge>>;

    /// The manager of the running battle; empty outside one.
    static const Engine::Ref<ManagerModeBase>& instance();

    virtual Gameplay::GameplayMode GameplayMode() const = 0;
    /// Whether the battle is decided, though the field may still move for a moment before the result shows.
    virtual bool IsFinishGame() const = 0;

    /// Forgets a unit that leaves the field, without counting a kill. One that is in neither registry is ignored.
    void Withdraw(int instanceId);

    Registry aliveAllies;
    Registry aliveEnemies;

protected:
    /// Makes this the instance. An override calls it first.
    void OnCreate() override;
    virtual void OnOpenMode() = 0;
    /// Once, and only for a battle that was opened.
    virtual void OnCloseMode() = 0;

private:
    void OnStart() final;
    void OnDisable() final;

    bool _isOpen = false;
};

}  // namespace Gameplay
