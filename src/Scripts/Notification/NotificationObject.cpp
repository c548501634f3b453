/*
 * Keeps a button's badge in step with several kinds of dot. On creation it subscribes to each
 * listed kind; on every enable it asks the service for all of them afresh. Both paths write into
 * _showNotificationTypes and then reduce that map to one dot.
 */
#include "Scripts/Notification/NotificationObject.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Notification/NotificationService.h"
#include "common/Singleton.h"

namespace Notification {

void NotificationObject::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("notificationTypes", notificationTypes);
    fields.Add("normalNotificationObject", normalNotificationObject);
    fields.Add("adsNotificationObject", adsNotificationObject);
}

void NotificationObject::RegisterEvents() {
    for (const NotificationType type : notificationTypes) {
        // The message carries only the new state, so the handler captures the kind that it belongs
        // to.
        MessageExtension::Sub(this, type,
                              [this, type](ShowNotificationType showType) { OnNotificationTrigger(type, showType); });
    }
}

void NotificationObject::LoadNotification() {
    _showNotificationTypes.clear();
    for (const NotificationType type : notificationTypes) {
        _showNotificationTypes[type] = Singleton::Of<NotificationService>().GetNotification(type);
    }
    ShowNotification();
}

void NotificationObject::OnNotificationTrigger(NotificationType notificationType, ShowNotificationType showType) {
    _showNotificationTypes[notificationType] = showType;
    ShowNotification();
}

// An ad dot gives way to a normal one, whatever the order in the map: ads, normal, none ends as
// normal, and so does normal, ads. With an empty map both objects are switched off.
void NotificationObject::ShowNotification() {
    ShowNotificationType combined = ShowNotificationType::none;
    for (const auto& [type, showType] : _showNotificationTypes) {
        if (showType != ShowNotificationType::none && combined != ShowNotificationType::normal) {
            combined = showType;
        }
    }
    LoadNotificationObject(combined);
}

void NotificationObject::LoadNotificationObject(ShowNotificationType showType) {
    normalNotificationObject->SetActive(showType == ShowNotificationType::normal);
    adsNotificationObject->SetActive(showType == ShowNotificationType::ads);
}

}  // namespace Notification
