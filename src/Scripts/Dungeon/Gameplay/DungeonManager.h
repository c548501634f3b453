#pragma once

#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Gameplay/BattleManager.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Resource/ResourceItem.h"
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"

#include <optional>

namespace Dungeon {

/// Runs a battle in either dungeon. There is no enemy tower: the player wins by outliving everything that the level
/// sends. A win is settled the moment it happens, so that leaving before the result shows loses nothing.
class DungeonManager : public Gameplay::BattleManager {
protected:
    /// The names by which the rest of the game knows one dungeon's battles.
    struct Identity {
        DungeonType Type;
        Tracking::FirebaseBattleType BattleType;
        MessagePubSub::MessageId EnemyDieMessage;
        MessagePubSub::MessageId FinishMessage;
        UI::ModalType ResultDialog;
    };

    /// Enemies appear this far to the right of their spawn point, beyond the edge of the screen.
    static constexpr float SPAWN_X_GAP = 4;

    explicit DungeonManager(const Identity& identity) : _identity(identity) {}

    /// Opens the field, and gives the seconds until the first enemies.
    virtual float OpenLevel(int level) = 0;
    virtual bool HasEnemiesToSend() const = 0;
    /// Gives the seconds until the enemies after these.
    virtual float SendNextEnemies() = 0;
    virtual void RecordWin() = 0;
    /// The share of health that analytics is told of.
    virtual float BossRemainingHealth() const { return 0; }

private:
    void OnOpenMode() final;
    void OnCloseMode() final;
    void AdvanceBattle(float dt) final;
    void OnEnemyDie(Character::CharacterBridge& enemy) final;
    void OnFinishGame(bool isWin) final;
    void PresentResult(bool isWin) final;

    void CheckWin();
    void SendBattleEndTracking() const;

    Identity _identity;
    float _spawnDelayTimer = 0;
    /// What the win paid. By the time the result shows, the selection has moved on to the next level.
    std::optional<Resource::ResourceItem> _reward;
};

}  // namespace Dungeon
