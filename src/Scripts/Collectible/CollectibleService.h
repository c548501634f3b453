#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/Base/ResultCodeWithRewards.h"
#include "Scripts/Collectible/Catalogue.h"
#include "Scripts/Collectible/OwnedCollection.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Player/PersistedService.h"

#include <vector>

namespace Collectible {

/// What tells items and pets apart, where their rules are the same.
struct Kind {
    Resource::ResourceType ResourceType;
    Resource::SpendSource SpendSource;
    int SummonOneCost;
    int SummonTenCost;

    int NotOwnedCode;
    int MaxLevelCode;
    int NoSummonDataCode;

    MessagePubSub::MessageId NewOwnedMessage;
    MessagePubSub::MessageId EnhancedMessage;
    MessagePubSub::MessageId SummonedMessage;
    MessagePubSub::NotificationType CanEnhanceDot;
};

/// The rules of collecting, for items and pets alike. Gems buy summons, each summon gives a fragment, the first
/// fragment makes its collectible owned, further ones pay for levels, and everything owned buffs the battle.
class CollectibleService {
public:
    virtual ~CollectibleService() = default;

    const Collectible::Kind& Kind() const { return _kind; }
    virtual const Catalogue& Config() const = 0;

    int GetSummonLevel() const { return Progress().SummonLevel; }
    int GetSummonNumber() const { return Progress().SummonNumber; }
    /// The summon number at which the level rises, or NO_NEXT_SUMMON_LEVEL.
    int GetSummonNumberNeedToUpLevel() const;
    /// In gems.
    virtual int GetSummonOneCost() const { return _kind.SummonOneCost; }

    /// Null when it is not owned. The pointer lasts until the next change.
    const OwnedRecord* Find(int id) const { return Progress().Find(id); }
    /// The oldest first.
    std::vector<OwnedRecord> GetAllOwned() const;
    /// The rarest first, and the newest first within a rarity.
    std::vector<OwnedRecord> GetAllOwnedSorted() const;
    /// At its level; none when it is not owned.
    std::vector<Effect::EffectData> GetOwnedEffects(int id) const;
    /// The effects of everything owned. It is up to date by the time a change is announced.
    const std::vector<Effect::EffectData>& GetEffectsSummary() const { return _effectsSummary; }
    bool CanEnhance(int id) const;
    bool CanEnhanceAny() const;

    virtual void Earn(int id, int number);
    /// Buys as many levels as the fragments pay for.
    Base::ResultCode Enhance(int id);
    Base::ResultCodeWithRewards SummonOne();
    Base::ResultCodeWithRewards SummonTen();

    /// For the developer mode: shows how `number` draws fall among the rarities, and grants nothing.
    void CheatSummon(int number) const;

protected:
    explicit CollectibleService(const Collectible::Kind& kind) : _kind(kind) {}

    /// Follows the replacement of the collection, so that no battle runs on the buffs of another save.
    void OnCollectionReplaced();

private:
    struct Enhancement {
        int LevelAdd = 0;
        int FragmentNeed = 0;
    };

    virtual OwnedCollection& Progress() = 0;
    virtual const OwnedCollection& Progress() const = 0;
    virtual void Save() = 0;

    void PushCanEnhanceDot() const;
    Enhancement CalculateLevelCanEnhance(const OwnedRecord& record) const;
    int CheckSummon(int cost) const;
    void PayForSummons(int cost, int count) const;
    /// Draws by `row`, and counts the draw towards the next summon level.
    int DrawAndCount(const SummonConfigCsv& row);
    void CalculateSummonLevel(int summonNumber);
    Resource::ResourceItem GrantSummoned(int id);
    void CheckSummonFirstEpicOrBetter(int id);
    void OnSummonFirstEpic();
    void ReloadEffectsSummary();

    Collectible::Kind _kind;
    std::vector<Effect::EffectData> _effectsSummary;
};

/// Joins the rules to the saved collection that they work on.
template <class T, Player::PlayerCollectionName Name>
class PersistedCollectibleService : public Player::PersistedService<T, Name>, public CollectibleService {
public:
    void ReloadPlayerCollection() final {
        Player::PersistedService<T, Name>::ReloadPlayerCollection();
        OnCollectionReplaced();
    }

protected:
    using CollectibleService::CollectibleService;

private:
    OwnedCollection& Progress() final { return this->Collection(); }
    const OwnedCollection& Progress() const final { return this->Collection(); }
    void Save() final { this->SavePlayerCollection(); }
};

}  // namespace Collectible
