/*
 * Reads a goal from table columns and insists on a target of at least 1, which progress 0 cannot
 * already meet.
 */
#include "Scripts/Quest/QuestData.h"

#include "common/Columns.h"

namespace Quest {

void QuestData::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("questType", questType);
    columns.Add("targetId", targetId);
    columns.AddRequired("requireNumber", requireNumber);
    if (requireNumber < 1) {
        columns.Fail("requireNumber must be at least 1");
    }
}

}  // namespace Quest
