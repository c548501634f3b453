/*
 * Tests the conditions that open a tutorial. Each is tested through Holds when its message
 * arrives, and a met one marks itself finished and reports to TutorialService, which disposes of
 * it. The messages only say when to look; the answer comes from the player's services.
 */
#include "Scripts/Tutorial/TutorialUnlockers.h"

#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/Money/MoneyMessage.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"

namespace Tutorial {

using MessagePubSub::MessageId;

void TutorialUnlocker::InitData(Tutorial::TutorialFeatureType tutorialFeatureType, int targetId, int targetValue) {
    TutorialFeatureType = tutorialFeatureType;
    TargetId = targetId;
    TargetValue = targetValue;
}

void TutorialUnlocker::TriggerAfterInitData() {
    if (Holds()) {
        OnUnlockTutorialFeature();
    }
}

void TutorialUnlocker::OnUnlockTutorialFeature() {
    // Set before the call, because the service checks this flag on all conditions of the feature,
    // including this one.
    IsFinished = true;
    PlayerService::TutorialService().OnTutorialUnlock(TutorialFeatureType, *this);
}

void TutorialFeatureUnlockedUnlocker::RegisterEvents() {
    Listen(MessageId::unlock_feature_has_new_unlocked, [this] { TriggerAfterInitData(); });
}

bool TutorialFeatureUnlockedUnlocker::Holds() const {
    return Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(
        static_cast<UnlockFeature::FeatureType>(TargetId));
}

void TutorialMainQuestClaimedUnlocker::RegisterEvents() {
    Listen(MessageId::on_main_quest_new_created, [this] { TriggerAfterInitData(); });
}

bool TutorialMainQuestClaimedUnlocker::Holds() const {
    // A quest counts as claimed once the current one is beyond it: target 5 holds at quest 6, not
    // at 5.
    return PlayerService::MainQuestService().GetCurrentMainQuest().QuestId > TargetId;
}

void TutorialEnoughMoneyUnlocker::RegisterEvents() {
    Listen<Money::MoneyMessage>(MessageId::money_earn, [this](const Money::MoneyMessage& earned) {
        // Money of other currencies is passed over; for the right one the balance decides, not the
        // amount earned.
        if (earned.type == static_cast<Money::MoneyType>(TargetId)) {
            TriggerAfterInitData();
        }
    });
}

bool TutorialEnoughMoneyUnlocker::Holds() const {
    return PlayerService::MoneyService().IsHaveEnoughMoney(static_cast<Money::MoneyType>(TargetId), TargetValue);
}

}  // namespace Tutorial
