#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Base/ResultCode.h"
#include "Scripts/Campaign/PlayerCampaignCollection.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/Resource/BigNumber.h"
#include "Scripts/Resource/ResourceType.h"

namespace Campaign {

class CampaignConfigData;

/// The player's way through the ages: which enemy is next, what upgrades, units and evolving cost, and buying them.
/// Every change is saved at once.
class CampaignService final
    : public Player::PersistedService<PlayerCampaignCollection, Player::PlayerCollectionName::player_campaign> {
public:
    void SetUp() override;

    int CurrentTimeline() const { return Collection().CurrentTimeline; }
    int CurrentAge() const { return Collection().CurrentAge; }
    int EnemyAgeReached() const { return Collection().EnemyAgeReached; }
    int EnemyAgeSelected() const { return Collection().EnemyAgeSelected; }
    int MaxEnemyAgeReached() const { return Collection().MaxEnemyAgeReached; }
    int FoodProductionLevel() const { return Collection().FoodProductionLevel; }
    int TowerHealthLevel() const { return Collection().TowerHealthLevel; }
    int BattleCount() const { return Collection().BattleCount; }
    int BattleCountWithinAge() const { return Collection().BattleCountWithinAge; }
    bool UnlockFirstUnitSSS() const { return Collection().UnlockFirstUnitSSS; }
    /// A running battle is counted already.
    int GetTimesEnterCampaign() const { return Collection().TimesEnterCampaign; }

    int GetCurrentAgeFullId() const;
    int GetCurrentThirdCharacterFullId() const;

    // Values are before effects, and a cost is the gold for the next level.
    /// Food a second.
    float GetCurrentFoodProductionValue() const;
    Resource::BigNumber GetCurrentFoodCost() const;
    Resource::BigNumber GetCurrentTowerHealthValue() const;
    Resource::BigNumber GetCurrentTowerHealthCost() const;

    /// The first unit of every age always is.
    bool IsCharacterUnlocked(int characterId) const;
    Resource::BigNumber GetCharacterUnlockCost(int characterId) const;
    Resource::BigNumber GetAgeUnlockCost(int ageId) const;

    void OnEnterCampaign();
    /// Selects the next enemy, and opens it first when the one beaten was the highest reached.
    void OnWinBattle();
    /// A loss costs the player nothing.
    void OnLoseBattle() {}
    void OnSelectEnemyAge(bool selectNext);

    Base::ResultCode OnUpgradeFoodProductionLevel();
    Base::ResultCode OnUpgradeTowerHealthLevel();
    /// Evolves the base.
    Base::ResultCode OnUnlockNewAge();
    Base::ResultCode OnUnlockNewCharacter(int characterId);
    void OnUnlockFirstUnitSSS();

    // For the developer mode. They take an age from 1 to 11 and announce nothing.
    void OnCheatEnemyAge(int ageId);
    void OnCheatAllyAge(int ageId);

private:
    Base::ResultCode Upgrade(int PlayerCampaignCollection::* level, const Resource::BigNumber& cost,
                             Resource::SpendSource source, MessagePubSub::MessageId success);
    bool HasBought(int characterId) const;

    Engine::Ref<const CampaignConfigData> _campaignConfigData;
};

}  // namespace Campaign
