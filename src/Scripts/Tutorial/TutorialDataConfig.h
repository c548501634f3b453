#pragma once

#include "Scripts/Tutorial/TutorialTypes.h"
#include "common/ConfigData.h"

#include <tsl/ordered_map.h>

#include <map>
#include <string>
#include <vector>

namespace Tutorial {

/// One sub-step. Those up to the main one start together; each later one starts when the one before it ends.
struct TutorialData {
    void Bind(CsvReader::Columns& columns);

    int subStepId = 0;
    TutorialType tutorialType = TutorialType::none;
    /// A ScreenType, a DungeonType or a unit slot, by kind.
    int targetId = 0;
    int requireNumber = 0;
    /// Marks the main sub-step, whose end is the step's save point.
    bool finishStep = false;
    std::string extraContent;
};

struct TutorialStepCsv {
    void Bind(CsvReader::Columns& columns);

    int stepId = 0;
    std::vector<TutorialData> tutorialData;
};

struct TutorialUnlockConditionValueCsv {
    void Bind(CsvReader::Columns& columns);

    TutorialUnlockType tutorialUnlockType = TutorialUnlockType::feature_unlocked;
    /// A FeatureType, a main quest's id or a MoneyType, by kind.
    int targetId = 0;
    int targetValue = 0;
};

/// A tutorial opens once each of its conditions has held.
struct TutorialUnlockConditionCsv {
    void Bind(CsvReader::Columns& columns);

    TutorialFeatureType tutorialFeatureType = TutorialFeatureType::first_tutorial;
    std::vector<TutorialUnlockConditionValueCsv> conditions;
};

/// What opens each tutorial, and its steps. Of two rows for one step or one tutorial the first counts.
class TutorialDataConfig final : public CsvReader::ConfigData {
public:
    int GetLastStepOfTutorial(TutorialFeatureType tutorialFeatureType) const;
    /// Null when there is no such step.
    const TutorialStepCsv* TryGetTutorialOfStep(TutorialFeatureType featureType, int step) const;
    /// In the table's order, which decides which of two open tutorials runs first.
    std::vector<TutorialUnlockConditionCsv> GetAllUnlockCondition() const;

    std::map<TutorialFeatureType, std::map<int, TutorialStepCsv>> tutorials;
    tsl::ordered_map<TutorialFeatureType, TutorialUnlockConditionCsv> unlockConditions;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;
    void AddDataToTutorialMap(TutorialFeatureType feature, const std::vector<TutorialStepCsv>& steps);
    void ConvertTutorialUnlockCondition();

    std::map<TutorialFeatureType, std::vector<TutorialStepCsv>> _needConvertTutorialData;
    std::vector<TutorialUnlockConditionCsv> _needConvertTutorialUnlockCondition;
};

}  // namespace Tutorial
