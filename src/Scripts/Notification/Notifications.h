#pragma once

#include "Scripts/Notification/BaseNotification.h"

// The conditions of the red dots, one for each NotificationType.
namespace Notification {

template <NotificationType Type>
class NotificationOf : public BaseNotification {
public:
    Notification::NotificationType NotificationType() const final { return Type; }
};

/// Boosters have earned gems that are not claimed yet.
class BoosterGemBonusClaimableNotification final
    : public NotificationOf<NotificationType::booster_gem_bonus_claimable> {
public:
    ShowNotificationType GetNotification() const override;
};

/// The bonus for a first offer waits.
class FirstPurchaseCanReceiveNotification final : public NotificationOf<NotificationType::first_purchase_can_receive> {
public:
    ShowNotificationType GetNotification() const override;
};

/// The shop has free gems left today, and the player has not looked at them in this run.
class ShopGemFreeNotification final : public NotificationOf<NotificationType::shop_gem_free> {
public:
    ShowNotificationType GetNotification() const override;
};

/// An item has the fragments for its next level.
class ItemCanEnhanceNotification final : public NotificationOf<NotificationType::item_can_enhance> {
public:
    ShowNotificationType GetNotification() const override;
};

/// A finished daily quest waits. This is the only kind that can show the ad dot.
class DailyQuestClaimableNotification final : public NotificationOf<NotificationType::daily_quest_claimable> {
public:
    ShowNotificationType GetNotification() const override;
};

/// A pet has the fragments for its next level.
class PetCanEnhanceNotification final : public NotificationOf<NotificationType::pet_can_enhance> {
public:
    ShowNotificationType GetNotification() const override;
};

}  // namespace Notification
