#pragma once

#include "Scripts/Notification/BaseNotification.h"

#include <map>
#include <memory>

namespace Notification {

/// Knows every kind of red dot. Nothing polls: whoever changes what a dot stands for pushes its kind, and the badges
/// hear the result on the bus. Reach it through Singleton::Of.
class NotificationService {
public:
    NotificationService();

    /// Evaluates the kind and publishes the ShowNotificationType under the kind itself.
    void PushNotification(NotificationType notificationType) const;
    ShowNotificationType GetNotification(NotificationType notificationType) const;

private:
    std::map<NotificationType, std::unique_ptr<BaseNotification>> _notificationMap;
};

}  // namespace Notification
