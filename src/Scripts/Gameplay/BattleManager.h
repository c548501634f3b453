#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Character/CharacterType.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/Orvane/Runtime/Core/Shared/Args.h"
#include "Scripts/Orvane/Service/ViewTypes.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

namespace Tracking {
struct BattleEndMemo;
}

namespace Gameplay {

/// How a battle ended, numbered as analytics expects it.
enum class BattleOutcome { lost, won, quit };

/// What the campaign and both dungeons have in common: the ally tower and the units that the cards call, the list of
/// the living, the battle clock, and the way a battle ends. A win decides it at once; a loss only when the battle has
/// gone on for a moment after the ally's tower fell, and nothing beat the enemy in it. Every wait of a manager is a
/// routine, so nothing of a battle outlasts its scene. It is also what spends an ad's double speed: in real seconds,
/// while the battle runs unpaused.
class BattleManager : public ManagerModeBase,
                      public TimeManager::IUpdateInGameTime,
                      public TimeManager::IUpdateInRealTime {
public:
    void Bind(Engine::Fields& fields) override;
    void UpdateInGameTime(float dt) final;
    void UpdateRealTime(float dt) final;
    bool IsFinishGame() const final { return _isFinishGame; }

protected:
    /// Units appear this far above or below their spawn point.
    static constexpr float SPAWN_Y_RANGE = 3;
    /// Seconds between two enemies of one wave.
    static constexpr float SPAWN_INTERVAL = 0.2f;

    // An override calls these first.
    void OnCreate() override;
    void OnCloseMode() override;

    /// Sets the field with the background and the ally's tower, and starts the clock.
    void OpenField(int backgroundId, int allyAgeId);
    Character::CharacterBridge& PlaceTower(int ageId, Character::CharacterType side);
    /// Initialises a freshly spawned unit for a side and enters it among the living.
    void Enlist(Character::CharacterBridge& unit, Character::CharacterType side);
    /// A random point of the lane, `gapX` to the right of the side's spawn point.
    Engine::Vec2 RandomSpawnPosition(Character::CharacterType side, float gapX = 0) const;
    /// Sends enemies one after another, the first at once. Run it as a routine.
    Engine::Task<> SendEnemies(int characterId, int number, float gapX = 0);

    /// Finishes at once and presents the result after a pause. Does nothing when the battle is decided already.
    void Win();
    /// Opens the dialog as soon as the player is free for it: not while the game is paused or another dialog is opening
    /// or closing. Only a battle's first call does so.
    void ShowResult(UI::ModalType dialog, float backDropAlpha, Orvane::Args args);
    /// The figures that every mode reports; the gold and the enemy's health are left at zero.
    Tracking::BattleEndMemo MakeBattleEndMemo(BattleOutcome outcome) const;

    /// One in-game tick of a battle that is not finished.
    virtual void AdvanceBattle(float dt) = 0;
    /// The enemy has just left the list of the living.
    virtual void OnEnemyDie(Character::CharacterBridge& enemy) = 0;
    /// Records and announces the end: at once for a win, a moment after the tower's fall for a loss.
    virtual void OnFinishGame(bool isWin) = 0;
    /// The time for ShowResult.
    virtual void PresentResult(bool isWin) = 0;

    /// `quit` until the battle is finished.
    BattleOutcome Outcome() const;

    Engine::Ref<Engine::SceneObject> allySpawnPos;
    Engine::Ref<Engine::SceneObject> enemySpawnPos;
    /// The enemy age or dungeon level, for analytics.
    int stageId = 0;

private:
    void OnCharacterDie(int instanceId);
    void OnCallSpawnAlly(int slot);
    Engine::Vec2 SpawnPoint(Character::CharacterType side) const;
    Engine::Task<> PlayEnding(bool isWin);
    Engine::Task<> OpenResultWhenFree(UI::ModalType dialog, float backDropAlpha, Orvane::Args args);
    void HandOverX2SpeedTime();

    int _allyAgeId = 0;
    int _allyTowerInstanceId = 0;
    float _playTime = 0;
    /// The ally's tower has fallen, and the loss waits to become final.
    bool _isLosing = false;
    bool _isFinishGame = false;
    bool _isWin = false;
    bool _isResultShown = false;
    /// Seconds of double speed used that the ads service has not been told of yet.
    float _x2SpeedUnsaved = 0;
};

}  // namespace Gameplay
