/*
 * Reads the table of tutorials in two stages and answers questions about it. Bind fills plain
 * lists of rows, then Convert files them by tutorial and by step id. The lookups use only the
 * filed maps, so they find nothing until Convert has run.
 */
#include "Scripts/Tutorial/TutorialDataConfig.h"

#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Money/MoneyType.h"
#include "Scripts/Orvane/Service/ViewTypes.h"
#include "Scripts/UnlockFeature/FeatureType.h"

namespace Tutorial {
namespace {

/// Lets the table write the target by its name.
template <class Target>
void BindTarget(CsvReader::Columns& columns, const char* column, int& targetId) {
    // An optional tells a given name from a missing one; without a name, `targetId` keeps the
    // number it already has.
    std::optional<Target> target;
    columns.Add(column, target);
    if (target) {
        targetId = static_cast<int>(*target);
    }
}

}  // namespace

void TutorialData::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("subStepId", subStepId);
    columns.AddRequired("tutorialType", tutorialType);
    columns.Add("targetId", targetId);
    // The plain number is read first and a name then replaces it, so the order matters. With
    // targetId 4 and a screen whose value is 2, the result is 2; if a dungeon is named as well,
    // the dungeon wins.
    BindTarget<UI::ScreenType>(columns, "screen", targetId);
    BindTarget<Dungeon::DungeonType>(columns, "dungeon", targetId);
    columns.AddRequired("requireNumber", requireNumber);
    columns.Add("finishStep", finishStep);
    columns.Add("extraContent", extraContent);
}

void TutorialStepCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("stepId", stepId);
    columns.AddRequired("tutorialData", tutorialData);
}

void TutorialUnlockConditionValueCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("tutorialUnlockType", tutorialUnlockType);
    columns.Add("targetId", targetId);
    // The same order holds here: number, then feature, then money, and the last one given counts.
    BindTarget<UnlockFeature::FeatureType>(columns, "feature", targetId);
    BindTarget<Money::MoneyType>(columns, "money", targetId);
    columns.Add("targetValue", targetValue);
}

void TutorialUnlockConditionCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("tutorialFeatureType", tutorialFeatureType);
    columns.AddRequired("conditions", conditions);
}

void TutorialDataConfig::Bind(CsvReader::Columns& columns) {
    columns.Add("unlockConditions", _needConvertTutorialUnlockCondition);
    columns.Add("tutorials", _needConvertTutorialData);
}

void TutorialDataConfig::Convert() {
    for (const auto& [feature, steps] : _needConvertTutorialData) {
        AddDataToTutorialMap(feature, steps);
    }
    ConvertTutorialUnlockCondition();
}

void TutorialDataConfig::AddDataToTutorialMap(TutorialFeatureType feature, const std::vector<TutorialStepCsv>& steps) {
    for (const TutorialStepCsv& step : steps) {
        // `emplace` leaves an existing step alone. The tutorial's entry is made inside the loop,
        // so a tutorial without steps gets none, and GetLastStepOfTutorial relies on that.
        tutorials[feature].emplace(step.stepId, step);
    }
}

void TutorialDataConfig::ConvertTutorialUnlockCondition() {
    for (const TutorialUnlockConditionCsv& row : _needConvertTutorialUnlockCondition) {
        // The ordered map keeps the order of insertion, which carries the table's order through to
        // GetAllUnlockCondition.
        unlockConditions.emplace(row.tutorialFeatureType, row);
    }
}

int TutorialDataConfig::GetLastStepOfTutorial(TutorialFeatureType tutorialFeatureType) const {
    const auto steps = tutorials.find(tutorialFeatureType);
    // The inner map is sorted by step id, so its last entry has the highest id whatever the order
    // of the rows: 1, 5, 2 gives 5. `rbegin` needs a map that is not empty, which Convert ensures.
    // An unknown tutorial gives NOT_HAVE_DATA_STEP, and PlayerTutorial::Describe adds one to this
    // result to get its upper limit.
    return steps == tutorials.end() ? TutorialConstant::NOT_HAVE_DATA_STEP : steps->second.rbegin()->first;
}

const TutorialStepCsv* TutorialDataConfig::TryGetTutorialOfStep(TutorialFeatureType featureType, int step) const {
    // The pointer leads into this config's own map, so it must not outlive the config.
    const auto steps = tutorials.find(featureType);
    return steps != tutorials.end() && steps->second.contains(step) ? &steps->second.at(step) : nullptr;
}

std::vector<TutorialUnlockConditionCsv> TutorialDataConfig::GetAllUnlockCondition() const {
    std::vector<TutorialUnlockConditionCsv> rows;
    // The rows are copied, so the caller may keep or change them without touching the config.
    for (const auto& [feature, row] : unlockConditions) {
        rows.push_back(row);
    }
    return rows;
}

}  // namespace Tutorial
