/*
 * Runs a battle from the open field to its result. OpenField places the ally tower and registers
 * for two clocks, one of which drives AdvanceBattle while the other counts double speed. Units
 * join the living through Enlist and leave in OnCharacterDie, which also notices the fall of the
 * ally tower. A win and that fall both lead to PlayEnding, which sets _isFinishGame once; from
 * then on neither clock counts and Outcome is settled.
 */
#include "Scripts/Gameplay/BattleManager.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Scripts/Ads/AdConstant.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/UI/BattleScreen.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Gameplay/GameplayHelper.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"
#include "common/SingleBehaviour.h"

#include <utility>

namespace Gameplay {
namespace {

using Character::CharacterBridge;
using Character::CharacterType;
using MessagePubSub::MessageId;

/// Seconds in which the player watches the end before the result covers it.
constexpr float ENDING_SECONDS = 2;

}  // namespace

void BattleManager::Bind(Engine::Fields& fields) {
    ManagerModeBase::Bind(fields);
    fields.Add("allySpawnPos", allySpawnPos);
    fields.Add("enemySpawnPos", enemySpawnPos);
}

void BattleManager::UpdateInGameTime(float dt) {
    if (!_isFinishGame) {
        _playTime += dt;
        AdvanceBattle(dt);
    }
}

void BattleManager::UpdateRealTime(float dt) {
    if (_isFinishGame || Engine::App().Time().TimeScale <= 0 ||
        PlayerService::AdsService().GetRemainX2SpeedTime() <= 0) {
        return;
    }
    // Saving every second would be too often.
    _x2SpeedUnsaved += dt;
    // The whole tally is handed over, including what exceeds the threshold, so no fraction is
    // lost.
    if (_x2SpeedUnsaved >= AdConstant::TIME_CHECK) {
        HandOverX2SpeedTime();
    }
}

void BattleManager::OnCreate() {
    ManagerModeBase::OnCreate();
    MessageExtension::Sub(this, MessageId::character_die, &BattleManager::OnCharacterDie);
    MessageExtension::Sub(this, MessageId::ally_call_spawn_character, &BattleManager::OnCallSpawnAlly);
}

// Undoes the registrations of OpenField, so that the ticker does not go on calling a manager whose
// mode is closed. The last call hands over the seconds still below the saving threshold, which
// would otherwise never be charged.
void BattleManager::OnCloseMode() {
    auto& ticker = SingleBehaviour::Of<TimeManager::TimeUpdateService>();
    ticker.RemoveUpdateInGameTime(this);
    ticker.RemoveUpdateRealTime(this);
    HandOverX2SpeedTime();
}

void BattleManager::OpenField(int backgroundId, int allyAgeId) {
    _allyAgeId = allyAgeId;
    GameplayHelper::SpawnBackground(backgroundId, Engine::Vec2{0})->SetParent(&Node());
    // Kept so that OnCharacterDie can tell the fall of this tower from the death of any other
    // unit.
    _allyTowerInstanceId = PlaceTower(allyAgeId, CharacterType::ally).GetIDInstance();
    for (int slot = CampaignConstant::DEFAULT_CHARACTER_SMALL_ID; slot <= CampaignConstant::CHARACTER_SMALL_ID_THIRD;
         ++slot) {
        // Warms the unit behind each card slot of this age now, ahead of the first call for it in
        // the fight.
        GameplayHelper::WarmCharacter(CampaignHelper::GetCharacterId(allyAgeId, slot));
    }
    auto& ticker = SingleBehaviour::Of<TimeManager::TimeUpdateService>();
    ticker.RegisterUpdateInGameTime(this);
    ticker.RegisterUpdateRealTime(this);
}

CharacterBridge& BattleManager::PlaceTower(int ageId, CharacterType side) {
    CharacterBridge& tower = *GameplayHelper::SpawnTower(ageId, SpawnPoint(side));
    Enlist(tower, side);
    return tower;
}

// An id that is still listed gets the new unit in place of the old entry, which a plain insert
// would have kept.
void BattleManager::Enlist(CharacterBridge& unit, CharacterType side) {
    unit.Initialize(side);
    (side == CharacterType::ally ? aliveAllies : aliveEnemies).insert_or_assign(unit.GetIDInstance(), &unit);
}

// With a spawn point at (10, 1) and a gapX of 2, the unit appears at x 12 and at a y between -2
// and 4.
Engine::Vec2 BattleManager::RandomSpawnPosition(CharacterType side, float gapX) const {
    return SpawnPoint(side) + Engine::Vec2{gapX, Engine::App().Random().Range(-SPAWN_Y_RANGE, SPAWN_Y_RANGE)};
}

Engine::Task<> BattleManager::SendEnemies(int characterId, int number, float gapX) {
    constexpr CharacterType SIDE = CharacterType::enemy;
    for (int sent = 0; sent < number; ++sent) {
        Enlist(*GameplayHelper::SpawnCharacter(characterId, RandomSpawnPosition(SIDE, gapX)), SIDE);
        co_await Engine::Delay(SPAWN_INTERVAL);
    }
}

void BattleManager::Win() {
    StartRoutine(PlayEnding(true)).Forget();
}

void BattleManager::ShowResult(UI::ModalType dialog, float backDropAlpha, Orvane::Args args) {
    // The flag is set by the call and not by the opening, so a second call is ignored even while
    // the first still waits for its turn.
    if (!std::exchange(_isResultShown, true)) {
        StartRoutine(OpenResultWhenFree(dialog, backDropAlpha, std::move(args))).Forget();
    }
}

Tracking::BattleEndMemo BattleManager::MakeBattleEndMemo(BattleOutcome outcome) const {
    Tracking::BattleEndMemo memo;
    memo.stageId = stageId;
    memo.winLoseState = static_cast<int>(outcome);
    // Whole in-game seconds, cut and not rounded: 59.9 is reported as 59.
    memo.playTime = static_cast<int>(_playTime);
    // Without a battle screen the food figures stay as a new memo has them.
    if (const auto* screen = Engine::App().Scene().FindByType<Campaign::BattleScreen>()) {
        const auto food = screen->GetFoodForTracking();
        memo.foodSpent = food.foodSpent;
        memo.foodRemaining = food.foodRemaining;
    }
    return memo;
}

// A loss that still waits to become final also counts as quit, because _isFinishGame is not set
// until the wait is over.
BattleOutcome BattleManager::Outcome() const {
    if (!_isFinishGame) {
        return BattleOutcome::quit;
    }
    return _isWin ? BattleOutcome::won : BattleOutcome::lost;
}

void BattleManager::OnCharacterDie(int instanceId) {
    // Looked up before Withdraw takes the unit off the list, since OnEnemyDie still needs it
    // afterwards.
    const auto found = aliveEnemies.find(instanceId);
    const Engine::Ref<CharacterBridge> enemy = found != aliveEnemies.end() ? found->second : nullptr;
    Withdraw(instanceId);
    if (enemy) {
        OnEnemyDie(*enemy);
    }
    if (instanceId == _allyTowerInstanceId) {
        StartRoutine(PlayEnding(false)).Forget();
    }
}

void BattleManager::OnCallSpawnAlly(int slot) {
    constexpr CharacterType SIDE = CharacterType::ally;
    const int characterId = CampaignHelper::GetCharacterId(_allyAgeId, slot);
    Enlist(*GameplayHelper::SpawnCharacter(characterId, RandomSpawnPosition(SIDE)), SIDE);
}

Engine::Vec2 BattleManager::SpawnPoint(CharacterType side) const {
    return (side == CharacterType::ally ? allySpawnPos : enemySpawnPos)->WorldPosition();
}

// The battle goes on for a moment after the ally's tower falls, and an enemy beaten in it is still a win. So a loss is
// final only after that moment, a win at once, and whichever is final first is the one result.
Engine::Task<> BattleManager::PlayEnding(bool isWin) {
    // The exchange lets only the first loss start the wait. A win skips it, so a pending loss
    // cannot hold a win back.
    if (_isFinishGame || (!isWin && std::exchange(_isLosing, true))) {
        co_return;
    }
    if (!isWin) {
        co_await Engine::Delay(ENDING_SECONDS);
        // A win during the wait has already finished the battle, and the loss is dropped here.
        if (_isFinishGame) {
            co_return;
        }
    }
    // Both flags come before OnFinishGame, so that an override that asks for Outcome gets won or
    // lost and not quit.
    _isFinishGame = true;
    _isWin = isWin;
    // UpdateRealTime stops counting once the battle is finished, so the rest of the tally is
    // handed over here.
    HandOverX2SpeedTime();
    OnFinishGame(isWin);
    // The frame in which the player pauses still runs, and must not start the clock again under the pause dialog.
    if (Engine::App().Time().TimeScale > 0) {
        // Ends the speed-up, in line with PlayTimeScale, which gives 1 for a finished battle.
        SingleBehaviour::Of<Initialize>().SetTimeScale(1);
    }
    // A loss has had its pause before it became final. So a win is recorded at 0 seconds and
    // presented at 2, and a loss has both at 2.
    if (isWin) {
        co_await Engine::Delay(ENDING_SECONDS);
    }
    PresentResult(isWin);
}

void BattleManager::HandOverX2SpeedTime() {
    // Emptying the tally as it is read makes each second count once, however many of the callers
    // come by. An empty tally is not reported.
    if (const float used = std::exchange(_x2SpeedUnsaved, 0.0f); used > 0) {
        PlayerService::AdsService().UpdateTimeX2SpeedDuration(used);
    }
}

Engine::Task<> BattleManager::OpenResultWhenFree(UI::ModalType dialog, float backDropAlpha, Orvane::Args args) {
    // Both conditions are tested again each frame, and the dialog opens only in a frame in which
    // neither holds.
    while (UIService::IsModalInTransition() || Engine::App().Time().TimeScale <= 0) {
        co_await Engine::NextFrame();
    }
    UIService::OpenModal(dialog, {.CloseWhenClickOnBackDrop = false, .BackDropAlpha = backDropAlpha, .Args = args});
}

}  // namespace Gameplay
