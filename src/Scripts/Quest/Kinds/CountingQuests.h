#pragma once

#include "Scripts/Quest/QuestBase.h"

// The quests that count events from the moment at which they begin.
namespace Quest {

/// Adds up the numbers that one key carries.
template <QuestType Type, MessagePubSub::MessageId Key>
class SummingQuest : public QuestBase {
public:
    Quest::QuestType QuestType() const final { return Type; }

private:
    void RegisterEvents() final {
        Listen<int>(Key, [this](int number) {
            if (IsDoing()) {
                UpdateProgress(number);
            }
        });
    }
    void TriggerAfterInitData() override {}
};

/// Counts the enemies of campaign battles only.
class QuestKillEnemy final : public SummingQuest<QuestType::kill_enemy, MessagePubSub::MessageId::enemy_die> {};

class QuestEnhanceFood final
    : public SummingQuest<QuestType::enhance_food, MessagePubSub::MessageId::food_production_enhance_success> {};

class QuestEnhanceHealth final
    : public SummingQuest<QuestType::enhance_health, MessagePubSub::MessageId::tower_health_enhance_success> {};

class QuestFoodCollect final : public SummingQuest<QuestType::food_collect, MessagePubSub::MessageId::food_collected> {
};

/// Counts the campaign battles that are started, however they end.
class QuestEnterBattle final : public QuestBase {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::enter_battle; }

private:
    void RegisterEvents() override;
    void TriggerAfterInitData() override {}
};

/// Counts the soldiers that are sent from one slot.
class QuestSummonCharacter final : public QuestBase {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::summon_character; }
    std::string GetDescription(bool showProgress = true) const override;

private:
    void RegisterEvents() override;
    void TriggerAfterInitData() override {}
};

/// Counts the campaign battles that are won.
class QuestDestroyEnemyTower final : public QuestBase {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::destroy_enemy_tower; }

private:
    void RegisterEvents() override;
    void TriggerAfterInitData() override {}
};

}  // namespace Quest
