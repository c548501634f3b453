#pragma once

#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Quest/QuestBase.h"

// The quests that follow one of the dungeons. Only a win that opens the next level moves them.
namespace Quest {

class DungeonQuest : public QuestBase {
public:
    std::string GetDescription(bool showProgress = true) const final;

protected:
    virtual void OnDungeonWin() = 0;

    Dungeon::DungeonType _dungeonType = Dungeon::DungeonType::gem_dungeon;

private:
    void RegisterEvents() final;
};

/// Counts the new levels that are won, from now on, in the dungeon that its row names.
class QuestClearDungeonXTimes final : public DungeonQuest {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::clear_dungeon_x_times; }

private:
    void TriggerAfterInitData() override { _dungeonType = static_cast<Dungeon::DungeonType>(QuestData.targetId); }
    void OnDungeonWin() override { UpdateProgress(); }
};

/// Its progress is the highest level cleared. A dungeon's last level opens no other, so it never counts as cleared.
class DungeonLevelQuest : public DungeonQuest {
private:
    void TriggerAfterInitData() final;
    void OnDungeonWin() final;
};

class QuestClearDungeonGem final : public DungeonLevelQuest {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::clear_dungeon_gem; }
};

class QuestClearDungeonBoss final : public DungeonLevelQuest {
public:
    QuestClearDungeonBoss() { _dungeonType = Dungeon::DungeonType::boss_dungeon; }
    Quest::QuestType QuestType() const override { return Quest::QuestType::clear_dungeon_boss; }
};

}  // namespace Quest
