#pragma once

#include "Scripts/MessagePubSub/Listener.h"
#include "Scripts/Tutorial/TutorialTypes.h"

namespace Tutorial {

/// One condition of a tutorial that has not opened yet. It tells the service as soon as it holds, and then stays met.
class TutorialUnlocker : public MessagePubSub::Listener {
public:
    virtual Tutorial::TutorialUnlockType TutorialUnlockType() const = 0;
    void InitData(Tutorial::TutorialFeatureType tutorialFeatureType, int targetId, int targetValue);

    Tutorial::TutorialFeatureType TutorialFeatureType{};
    int TargetId = 0;
    int TargetValue = 0;
    bool IsFinished = false;

protected:
    virtual bool Holds() const = 0;
    void TriggerAfterInitData() final;

private:
    void OnUnlockTutorialFeature();
};

/// The feature TargetId is open.
class TutorialFeatureUnlockedUnlocker final : public TutorialUnlocker {
    Tutorial::TutorialUnlockType TutorialUnlockType() const override { return TutorialUnlockType::feature_unlocked; }
    void RegisterEvents() override;
    bool Holds() const override;
};

/// The main quest TargetId has been claimed.
class TutorialMainQuestClaimedUnlocker final : public TutorialUnlocker {
    Tutorial::TutorialUnlockType TutorialUnlockType() const override { return TutorialUnlockType::main_quest_claimed; }
    void RegisterEvents() override;
    bool Holds() const override;
};

/// The player has TargetValue of the currency TargetId.
class TutorialEnoughMoneyUnlocker final : public TutorialUnlocker {
    Tutorial::TutorialUnlockType TutorialUnlockType() const override { return TutorialUnlockType::enough_money; }
    void RegisterEvents() override;
    bool Holds() const override;
};

}  // namespace Tutorial
