/*
 * Owns one condition object for each kind of dot and evaluates it on demand. A push evaluates the
 * kind and publishes the result on the bus; a direct query returns it to the caller. Neither
 * remembers an earlier result.
 */
#include "Scripts/Notification/NotificationService.h"

#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Notification/Notifications.h"
#include "Scripts/Utils/ClassHelper.h"

#include <utility>

namespace Notification {

NotificationService::NotificationService() {
    // A new condition class must join this list. A kind without an entry in the map publishes
    // nothing when pushed, and a query for it answers none.
    for (auto& kind : ClassHelper::GetClassesOfType<BaseNotification, BoosterGemBonusClaimableNotification,
                                                    FirstPurchaseCanReceiveNotification, ShopGemFreeNotification,
                                                    ItemCanEnhanceNotification, DailyQuestClaimableNotification,
                                                    PetCanEnhanceNotification>()) {
        const NotificationType type = kind->NotificationType();
        _notificationMap[type] = std::move(kind);
    }
}

void NotificationService::PushNotification(NotificationType notificationType) const {
    if (_notificationMap.contains(notificationType)) {
        MessageExtension::Pub(notificationType, GetNotification(notificationType));
    }
}

ShowNotificationType NotificationService::GetNotification(NotificationType notificationType) const {
    const auto found = _notificationMap.find(notificationType);
    return found == _notificationMap.end() ? ShowNotificationType::none : found->second->GetNotification();
}

}  // namespace Notification
