#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UnlockFeature/FeatureType.h"

#include <string>
#include <vector>

namespace UnlockFeature {

class UnlockFeatureConfigData;
enum class UnlockConditionType;
struct UnlockConditionCsv;
struct UnlockFeatureCsv;

struct UnlockFeatureMessage {
    bool IsUnlocked = true;
    /// What a locked feature waits for.
    std::string UnlockLocalizedMessage;
};

/// Says which features are open, and announces those that a new main quest or a new age opens. It saves nothing: every
/// answer follows from the table and the player's progress. Reach it through Singleton::Of.
class UnlockFeatureService final : public Engine::Object {
public:
    UnlockFeatureService();

    bool IsUnlocked(FeatureType featureType) const;
    UnlockFeatureMessage GetUnlockFeatureData(FeatureType featureType) const;
    /// Publishes unlock_feature_has_new_unlocked, unless the list is empty.
    static void UnlockNewFeature(const std::vector<FeatureType>& features);

private:
    static bool IsUnlocked(const UnlockFeatureCsv& row);
    static bool IsMeetCondition(const UnlockConditionCsv& condition);
    /// Names the first condition that does not hold.
    static std::string GetLocalizedUnlockMessage(const UnlockFeatureCsv& row);

    void OnMainQuestUpdate(int currentQuestId) const;
    void OnEvolveNewAge(int newAgeId) const;
    /// Announces the open features whose rows name exactly this step.
    void AnnounceReached(UnlockConditionType conditionType, int value) const;

    Engine::Ref<const UnlockFeatureConfigData> _unlockFeatureConfigData;
};

}  // namespace UnlockFeature
