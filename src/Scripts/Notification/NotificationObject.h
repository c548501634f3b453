#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Notification/BaseNotification.h"

#include <map>
#include <vector>

namespace Notification {

/// The badge on a button. It follows the kinds of dot that its template lists and shows at most one dot for them all,
/// the red one before the ad one.
class NotificationObject final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override { RegisterEvents(); }
    void OnEnable() override { LoadNotification(); }

    void RegisterEvents();
    void LoadNotification();
    void OnNotificationTrigger(NotificationType notificationType, ShowNotificationType showType);
    void ShowNotification();
    void LoadNotificationObject(ShowNotificationType showType);

    std::vector<NotificationType> notificationTypes;
    Engine::Ref<Engine::SceneObject> normalNotificationObject;
    Engine::Ref<Engine::SceneObject> adsNotificationObject;

    std::map<NotificationType, ShowNotificationType> _showNotificationTypes;
};

}  // namespace Notification
