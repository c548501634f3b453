/*
 * Drives a campaign battle from opening to payout. OnOpenMode counts the battle, sets up the field
 * and the enemy tower and loads the first wave; AdvanceBattle then waits out each wave's delay,
 * releases it and loads the next. Gold from kills and tower hits passes through EarnGold, which
 * applies the effects and publishes the running total. SendBattleEndTracking sets _isSettled, and
 * OnCloseMode logs and pays only while that is still false.
 */
#include "Scripts/Campaign/ManagerModeCampaign.h"

#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Effect/EffectMessages.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/Gameplay/GameplayConstant.h"
#include "Scripts/Gameplay/GameplayHelper.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/Battle/PetBridge.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Pooling/PoolService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/Sound/SoundService.h"
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"
#include "Scripts/Utils/Extension.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

namespace Campaign {
namespace {

using Character::CharacterBridge;
using Character::CharacterType;
using Gameplay::BattleOutcome;
using MessagePubSub::MessageId;
using Resource::BigNumber;

constexpr float RESULT_BACKDROP_ALPHA = 0.7f;
constexpr int FRAMES_FROM_BOOSTER_TO_RESULT = 10;

void PlayCoinSound() {
    SingleBehaviour::Of<Sound::SoundService>().PlaySound(Sound::SoundType::sound_coin);
}

}  // namespace

void ManagerModeCampaign::SendBattleEndTracking(BattleOutcome winType, const BigNumber& goldEarned, int coinAds) {
    _isSettled = true;
    Tracking::BattleEndMemo memo = MakeBattleEndMemo(winType);
    // The tower may be gone from the map or null by now. The memo then keeps the boss health that
    // MakeBattleEndMemo gave it.
    if (const auto tower = aliveEnemies.find(_enemyTowerInstanceId); tower != aliveEnemies.end() && tower->second) {
        memo.bossRemainingHealth = tower->second->CharacterStatsBridge()->GetCurrentHealthPercent();
    }
    memo.coinEarn = goldEarned;
    memo.coinX2Ads = coinAds;
    Singleton::Of<Tracking::FirebaseBattleTracker>().LogBattleEnd(Tracking::FirebaseBattleType::CAMPAIGN, memo);
}

void ManagerModeCampaign::OnCreate() {
    BattleManager::OnCreate();
    _campaignConfigData = LoadResourceService::LoadCsv<CampaignConfigData>();
    MessageExtension::Sub(this, MessageId::ally_call_spawn_pet, &ManagerModeCampaign::OnCallSpawnPet);
    MessageExtension::Sub(this, MessageId::effect_campaign_gold_earn_active,
                          &ManagerModeCampaign::OnEffectGoldEarnChange);
    MessageExtension::Sub(this, MessageId::effect_passive_changed, &ManagerModeCampaign::LoadGoldEarnPassiveBuff);
    MessageExtension::Sub(this, MessagePubSub::TutorialMessageId::on_modal_close, &ManagerModeCampaign::OnModalClose);
}

void ManagerModeCampaign::OnOpenMode() {
    CampaignService& campaign = PlayerService::CampaignService();
    MessageExtension::Pub(MessageId::campaign_enter_battle);
    campaign.OnEnterCampaign();
    // Read once and kept, because a win moves EnemyAgeSelected on while this battle still belongs
    // to the old stage.
    stageId = campaign.EnemyAgeSelected();
    _enemyAgeId = CampaignHelper::GetAgeId(campaign.CurrentTimeline(), stageId);

    OpenField(_enemyAgeId, campaign.GetCurrentAgeFullId());
    CharacterBridge& enemyTower = PlaceTower(_enemyAgeId, CharacterType::enemy);
    // OnEnemyDie knows the tower from other enemies by this id, and the end-of-battle log finds
    // its health by it.
    _enemyTowerInstanceId = enemyTower.GetIDInstance();
    enemyTower.CharacterDamageBridge()->OnTakenDamageAction.Add(
        this, [this](const auto&, const BigNumber& realDamageTaken) { OnEnemyTowerTakeDamageAction(realDamageTaken); });

    // Each wave's slot becomes a full id for the enemy's age: slot 2 against age 103 is 10302. A
    // slot that several waves use is passed on more than once.
    for (const auto& [waveId, wave] : _campaignConfigData->spawnDataMap) {
        GameplayHelper::WarmCharacter(CampaignHelper::GetCharacterId(_enemyAgeId, wave.characterId));
    }
    SingleBehaviour::Of<Pooling::PoolService>().Warm(std::string{GameplayConstant::GOLD_DROP});

    LoadGoldEarnPassiveBuff();
    LoadNextWave();
    // Gives listeners a starting figure before the first gold is earned.
    MessageExtension::Pub(MessageId::campaign_gold_drop_change, _totalGoldDrop);
}

void ManagerModeCampaign::OnCloseMode() {
    BattleManager::OnCloseMode();
    if (_isSettled) {
        return;
    }
    // A battle that closes unsettled is logged with its present outcome and no ad, and pays the
    // plain total.
    SendBattleEndTracking(Outcome(), _totalGoldDrop, 0);
    if (_totalGoldDrop.IsGreaterThanZero()) {
        const Resource::ResourceItem gold{Money::MoneyType::gold, _totalGoldDrop};
        ResourceService::Add(gold, Resource::EarnSource::campaign, {}, Resource::ResourceFromType::normal);
        // When the application is quitting the gold is still added; only the reward display is
        // left out.
        if (!Engine::App().IsQuitting()) {
            UIService::ShowReward(gold);
        }
    }
}

void ManagerModeCampaign::AdvanceBattle(float dt) {
    if (_isLooping) {
        return;
    }
    // The frame that uses up the delay still returns, so the wave leaves on the next one. With a
    // delay of 2 and frames of 0.5, four frames count down to 0 and the fifth releases.
    if (_spawnDelayTimer > 0) {
        _spawnDelayTimer -= dt;
        return;
    }
    // The message and SpawnEnemies both use _currentWave, so LoadNextWave, which raises it, has to
    // come last.
    MessageExtension::Pub(MessageId::update_wave_text_change, _currentWave);
    SpawnEnemies();
    LoadNextWave();
}

void ManagerModeCampaign::OnEnemyDie(CharacterBridge& enemy) {
    // Once the game is finished, a kill still sounds and is announced but earns nothing. An enemy
    // without a drop row yields zero and leaves no coin.
    if (const BigNumber drop = _campaignConfigData->GetGoldDrop(enemy.characterId);
        !IsFinishGame() && drop.IsGreaterThanZero()) {
        GameplayHelper::SpawnGold(enemy.GetCharacterPosition());
        EarnGold(drop);
    }
    PlayCoinSound();
    MessageExtension::Pub(MessageId::enemy_die, 1);
    // Checked last, so that anything the tower itself drops is in the total before Win runs.
    if (enemy.GetIDInstance() == _enemyTowerInstanceId) {
        Win();
    }
}

void ManagerModeCampaign::OnFinishGame(bool isWin) {
    if (isWin) {
        PlayerService::CampaignService().OnWinBattle();
    } else {
        PlayerService::CampaignService().OnLoseBattle();
    }
    MessageExtension::Pub(MessageId::campaign_finish_game, isWin);
}

void ManagerModeCampaign::PresentResult(bool isWin) {
    ShowResult(UI::ModalType::modal_campaign_result, RESULT_BACKDROP_ALPHA, {isWin, _totalGoldDrop});
}

// The counter starts at 0, so the first call loads wave 1. If 10 is the highest normal wave, the
// call after its release makes the counter 11 and sets _isLooping, which stops AdvanceBattle.
void ManagerModeCampaign::LoadNextWave() {
    ++_currentWave;
    MessageExtension::Pub(MessageId::campaign_wave_change, _currentWave);
    _isLooping = _currentWave > _campaignConfigData->GetMaxCampaignNormalWave();
    _spawnDelayTimer = _campaignConfigData->LoadCampaignSpawnData(_currentWave, _isLooping).delayTime;
}

void ManagerModeCampaign::SpawnEnemies() {
    const CampaignSpawnDataCsv& wave = _campaignConfigData->LoadCampaignSpawnData(_currentWave, _isLooping);
    // The routine is not awaited, so the countdown to the next wave does not depend on this one
    // having come out completely.
    StartRoutine(SendEnemies(CampaignHelper::GetCharacterId(_enemyAgeId, wave.characterId), wave.number)).Forget();
}

void ManagerModeCampaign::OnCallSpawnPet(int petId) {
    Pet::PetBridge& pet = *GameplayHelper::SpawnPet(petId, RandomSpawnPosition(CharacterType::ally));
    Enlist(pet, CharacterType::ally);
    pet.InitData(petId);
}

// A hit on the tower earns as much gold as the damage it really did, before effects: 50 damage
// puts 50 into EarnGold.
void ManagerModeCampaign::OnEnemyTowerTakeDamageAction(const BigNumber& realDamageTaken) {
    // The coin lands above or below the lane, where no soldier hides it.
    Engine::Random& random = Engine::App().Random();
    const float reach = random.Range(3.0f, TOWER_GOLD_DROP_X_RANGE);
    const float side = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
    const Engine::Vec2 tower = enemySpawnPos->WorldPosition();
    // With a reach of 5, a side of -1 and a height of 7, the coin lands at the tower's position
    // plus (-5, -7).
    GameplayHelper::SpawnGoldTower(tower, tower + Engine::Vec2{-reach, side * random.Range(6.0f, 9.0f)});
    EarnGold(realDamageTaken);
    PlayCoinSound();
}

void ManagerModeCampaign::EarnGold(const BigNumber& base) {
    // The passive result is the input of the active effects, so the two build on each other
    // instead of both starting from the base.
    _totalGoldDrop += EffectHelper::CalculateEffectValue(EffectHelper::CalculateEffectValue(base, _goldEarnPassiveBuff),
                                                         _goldEarnEffectBuff);
    MessageExtension::Pub(MessageId::campaign_gold_drop_change, _totalGoldDrop);
}

// Runs again whenever passive effects change, so a new one counts for gold earned from then on.
// Gold already in the total is not worked out anew.
void ManagerModeCampaign::LoadGoldEarnPassiveBuff() {
    _goldEarnPassiveBuff = PlayerService::EffectService().GetEffectData(Effect::EffectType::campaign_gold_earn);
}

void ManagerModeCampaign::OnEffectGoldEarnChange(const Effect::EffectCampaignGoldEarnMessage& message) {
    if (message.isActive) {
        // Active effects of one calculation type add up: 20 and 30 make 50. An ending effect is
        // taken out by type and value, so its message must repeat those it began with.
        _goldEarnEffectBuff[message.calculationType] += message.value;
    } else {
        EffectHelper::RemoveFromSums(_goldEarnEffectBuff, message.calculationType, message.value);
    }
}

// Whoever comes out of the booster dialog to a battle that is over does not have to sit out the victory pause.
void ManagerModeCampaign::OnModalClose(const std::string& path) {
    // The dialog is recognised by the name of its enum value. Closing any other dialog, or the
    // booster dialog in a running battle, does nothing here.
    if (IsFinishGame() && path == Engine::EnumName(UI::ModalType::modal_booster)) {
        Extension::StartDelayMethodByFrame(*this, FRAMES_FROM_BOOSTER_TO_RESULT, [this] {
            PresentResult(Outcome() == BattleOutcome::won);
        }).Forget();
    }
}

}  // namespace Campaign
