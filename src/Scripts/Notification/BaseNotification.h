#pragma once

#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Notification/ShowNotificationType.h"

namespace Notification {

using MessagePubSub::NotificationType;

/// The condition of one kind of red dot. It keeps no state: it asks the service that owns the matter every time.
class BaseNotification {
public:
    virtual ~BaseNotification() = default;

    virtual Notification::NotificationType NotificationType() const = 0;
    virtual ShowNotificationType GetNotification() const = 0;
};

}  // namespace Notification
