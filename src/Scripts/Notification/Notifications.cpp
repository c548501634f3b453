#include "Scripts/Notification/Notifications.h"

#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/Player/PlayerService.h"

namespace Notification {

ShowNotificationType DailyQuestClaimableNotification::GetNotification() const {
    return PlayerService::DailyQuestService().GetDailyQuestCanClaim();
}

}  // namespace Notification
