#pragma once

#include "Scripts/UI/Toasts/ToastActivity.h"
#include "Scripts/UI/Toasts/ToastNotificationElement.h"

#include <string>

namespace UI {

/// Shows short messages over everything else. The game asks for one through UIService::ShowToastNotification.
class ActivityToastNotification final : public ToastActivity<ToastNotificationElement, std::string> {
public:
    void ShowToastNotification(const std::string& content) { ShowToast(content); }
};

}  // namespace UI
