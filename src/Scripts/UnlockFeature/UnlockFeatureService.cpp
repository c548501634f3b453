/*
 * Decides from the table and the player's progress whether a feature is open, and turns progress
 * messages into announcements. A quest or age message goes to AnnounceReached, which picks the
 * rows that name the reached step and are now fully met, and publishes their features so that the
 * locks refresh. Conditions are tested against the player's current progress, not the value in the
 * message, so that progress must be up to date before the message is sent.
 */
#include "Scripts/UnlockFeature/UnlockFeatureService.h"

#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UnlockFeature/UnlockFeatureConfigData.h"

#include <fmt/format.h>

#include <algorithm>

namespace UnlockFeature {

using MessagePubSub::MessageId;

UnlockFeatureService::UnlockFeatureService()
    : _unlockFeatureConfigData(LoadResourceService::LoadCsv<UnlockFeatureConfigData>()) {
    MessageExtension::Sub(this, MessageId::on_main_quest_new_created, &UnlockFeatureService::OnMainQuestUpdate);
    MessageExtension::Sub(this, MessageId::evolve_new_age, &UnlockFeatureService::OnEvolveNewAge);
}

bool UnlockFeatureService::IsUnlocked(FeatureType featureType) const {
    const UnlockFeatureCsv* row = _unlockFeatureConfigData->TryGetUnlockFeatureData(featureType);
    return !row || IsUnlocked(*row);
}

UnlockFeatureMessage UnlockFeatureService::GetUnlockFeatureData(FeatureType featureType) const {
    if (IsUnlocked(featureType)) {
        return {};
    }
    // The row cannot be null here: a feature without one counts as unlocked and has returned
    // above.
    return {false, GetLocalizedUnlockMessage(*_unlockFeatureConfigData->TryGetUnlockFeatureData(featureType))};
}

void UnlockFeatureService::UnlockNewFeature(const std::vector<FeatureType>& features) {
    if (!features.empty()) {
        MessageExtension::Pub(MessageId::unlock_feature_has_new_unlocked, features);
    }
}

bool UnlockFeatureService::IsUnlocked(const UnlockFeatureCsv& row) {
    return std::ranges::all_of(row.conditions, IsMeetCondition);
}

bool UnlockFeatureService::IsMeetCondition(const UnlockConditionCsv& condition) {
    switch (condition.unlockCondition) {
    case UnlockConditionType::quest:
        // Reaching the quest is enough, it need not be finished: with a value of 5 the condition
        // fails while quest 4 is current and holds from quest 5 on.
        return PlayerService::MainQuestService().GetCurrentMainQuest().QuestId >= condition.conditionValue;
    case UnlockConditionType::age:
        return PlayerService::CampaignService().GetCurrentAgeFullId() >= condition.conditionValue;
    }
    // A condition type outside the two cases counts as met, so it never keeps a feature closed.
    return true;
}

std::string UnlockFeatureService::GetLocalizedUnlockMessage(const UnlockFeatureCsv& row) {
    using LocalizeService::GetLocalizedString;
    // Conditions are tried in the row's order: a met quest followed by an unmet age gives the text
    // for the age.
    const auto unmet = std::ranges::find_if_not(row.conditions, IsMeetCondition);
    if (unmet == row.conditions.end()) {
        return {};
    }
    if (unmet->unlockCondition == UnlockConditionType::age) {
        // The name of the age is localized first and then put into the localized sentence.
        const std::string age = GetLocalizedString(fmt::format(LocalizeConstant::AGE_NAME, unmet->conditionValue));
        return GetLocalizedString(LocalizeConstant::UNLOCK_AT_AGE, age);
    }
    return GetLocalizedString(LocalizeConstant::UNLOCK_AT_QUEST, unmet->conditionValue);
}

void UnlockFeatureService::OnMainQuestUpdate(int currentQuestId) const {
    AnnounceReached(UnlockConditionType::quest, currentQuestId);
}

void UnlockFeatureService::OnEvolveNewAge(int newAgeId) const {
    AnnounceReached(UnlockConditionType::age, newAgeId);
}

// Equality finds the rows that name this step, and IsUnlocked then checks their other conditions.
// Take a row that needs quest 5 and age 3: reaching age 3 during quest 4 announces nothing, and
// quest 5 then announces the feature. Quest 6 does not announce it again, because 6 is not 5.
void UnlockFeatureService::AnnounceReached(UnlockConditionType conditionType, int value) const {
    const auto isThisStep = [&](const UnlockConditionCsv& condition) {
        return condition.unlockCondition == conditionType && condition.conditionValue == value;
    };
    std::vector<FeatureType> features;
    for (const UnlockFeatureCsv& row : _unlockFeatureConfigData->GetUnlockFeatureDataByConditionType(conditionType)) {
        if (std::ranges::any_of(row.conditions, isThisStep) && IsUnlocked(row)) {
            features.push_back(row.featureType);
        }
    }
    UnlockNewFeature(features);
}

}  // namespace UnlockFeature
