#pragma once

namespace Notification {

/// Which dot a button shows: none, the red one, or the one that says that an ad would claim something.
enum class ShowNotificationType { none, normal, ads };

}  // namespace Notification
