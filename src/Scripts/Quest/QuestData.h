#pragma once

namespace CsvReader {
class Columns;
}

namespace Quest {

/// What a quest counts. A member's name is also the key of the quest's text.
enum class QuestType {
    summon_item,
    kill_enemy,
    enter_battle,
    clear_dungeon_x_times,
    enhance_food,
    enhance_health,
    evolve,
    food_collect,
    clear_dungeon_gem,
    clear_dungeon_boss,
    summon_character,
    destroy_enemy_tower,
    clear_daily_quest,
};

/// A quest's goal, as a table gives it.
struct QuestData {
    QuestType questType = QuestType::summon_item;
    /// The DungeonType for clear_dungeon_x_times and the unit slot for summon_character; other kinds ignore it.
    int targetId = 0;
    /// The count to reach; an age id for evolve, and a level for clear_dungeon_gem and clear_dungeon_boss.
    int requireNumber = 0;

    void Bind(CsvReader::Columns& columns);
};

}  // namespace Quest
