#pragma once

#include "Scripts/Orvane/Service/ViewTypes.h"
#include "Scripts/Tutorial/TutorialUpdater.h"

// The kinds of sub-step. Each finds the live view that it needs and calls that view's hand hooks.
namespace Tutorial {

/// Points at Fight and counts the battles entered.
class TutorialEnterCampaignUpdater final : public TutorialUpdater {
    Tutorial::TutorialType TutorialType() const override { return TutorialType::enter_campaign; }
    void RegisterEvents() override;
    void TriggerAfterInitData() override { TriggerCondition(); }
    void TriggerCondition() override;
    void TriggerAfterFinish() override;
    Engine::Task<> ShowSoon();
};

/// Points the way to the screen targetId for as long as the player is elsewhere. It never finishes, so it must be
/// numbered before its step's main sub-step.
class TutorialGuideUpdater : public TutorialUpdater {
protected:
    UI::ScreenType TargetScreenType() const { return static_cast<UI::ScreenType>(TutorialData.targetId); }

private:
    virtual bool HasArrived(UI::ScreenType opened) const { return opened == TargetScreenType(); }
    virtual void Point() const = 0;

    void RegisterEvents() final;
    void TriggerAfterInitData() final { TriggerCondition(); }
    void TriggerCondition() final;
};

/// Guides along the navigation bar.
class TutorialEnterMainMenuFunctionUpdater final : public TutorialGuideUpdater {
    Tutorial::TutorialType TutorialType() const override { return TutorialType::enter_main_menu_function; }
    bool HasArrived(UI::ScreenType opened) const override;
    void Point() const override;
    void TriggerAfterFinish() override;
};

/// Guides along the sub-menu of items and pets.
class TutorialEnterBuffFunctionUpdater final : public TutorialGuideUpdater {
    Tutorial::TutorialType TutorialType() const override { return TutorialType::enter_buff_function; }
    void Point() const override;
    void TriggerAfterFinish() override;
};

/// Points at a control of one screen, and takes stock when it starts and after each success there.
class TutorialScreenActionUpdater : public TutorialUpdater {
protected:
    TutorialScreenActionUpdater(UI::ScreenType screen, MessagePubSub::MessageId success)
        : _screen(screen), _success(success) {}

private:
    virtual void Evaluate() = 0;

    void RegisterEvents() final;
    void TriggerAfterInitData() final;

    UI::ScreenType _screen;
    MessagePubSub::MessageId _success;
};

/// Waits for a level of food production.
class TutorialEnhanceFoodProductionUpdater final : public TutorialScreenActionUpdater {
public:
    TutorialEnhanceFoodProductionUpdater()
        : TutorialScreenActionUpdater(UI::ScreenType::screen_upgrades,
                                      MessagePubSub::MessageId::food_production_enhance_success) {}

private:
    Tutorial::TutorialType TutorialType() const override { return TutorialType::enhance_food_production; }
    void Evaluate() override;
    void TriggerCondition() override;
    void TriggerAfterFinish() override;
};

/// Waits for the unit in slot targetId; a player beyond the first age needs no showing.
class TutorialUnlockCharacterUpdater final : public TutorialScreenActionUpdater {
public:
    TutorialUnlockCharacterUpdater()
        : TutorialScreenActionUpdater(UI::ScreenType::screen_upgrades,
                                      MessagePubSub::MessageId::unlock_new_character_success) {}

private:
    Tutorial::TutorialType TutorialType() const override { return TutorialType::unlock_character; }
    void Evaluate() override;
    void TriggerCondition() override;
    void TriggerAfterFinish() override;
};

/// Waits for a number of item summons.
class TutorialSummonItemUpdater final : public TutorialScreenActionUpdater {
public:
    TutorialSummonItemUpdater()
        : TutorialScreenActionUpdater(UI::ScreenType::screen_items, MessagePubSub::MessageId::item_summon_success) {}

private:
    Tutorial::TutorialType TutorialType() const override { return TutorialType::summon_item; }
    void Evaluate() override;
    void TriggerCondition() override;
    void TriggerAfterFinish() override;
};

/// Waits for a number of pet summons.
class TutorialSummonPetUpdater final : public TutorialScreenActionUpdater {
public:
    TutorialSummonPetUpdater()
        : TutorialScreenActionUpdater(UI::ScreenType::screen_pets, MessagePubSub::MessageId::pet_summon_success) {}

private:
    Tutorial::TutorialType TutorialType() const override { return TutorialType::summon_pet; }
    void Evaluate() override;
    void TriggerCondition() override;
    void TriggerAfterFinish() override;
};

/// Points at the dungeon targetId and at its enter button, and counts the entries.
class TutorialEnterDungeonUpdater final : public TutorialUpdater {
    Tutorial::TutorialType TutorialType() const override { return TutorialType::enter_dungeon; }
    void RegisterEvents() override;
    void TriggerAfterInitData() override {}
    void TriggerCondition() override;
    void TriggerAfterFinish() override;
};

/// Points at a pet and then at the equip button, and counts the equips.
class TutorialEquipPetUpdater final : public TutorialUpdater {
    Tutorial::TutorialType TutorialType() const override { return TutorialType::equip_pet; }
    void RegisterEvents() override;
    void TriggerAfterInitData() override;
    void TriggerCondition() override { PointAtPetOrButton().Forget(); }
    void TriggerAfterFinish() override;
    Engine::Task<> PointAtPetOrButton();
};

}  // namespace Tutorial
