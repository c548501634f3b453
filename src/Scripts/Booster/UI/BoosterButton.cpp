/*
 * Opens the booster dialog on a click and keeps the markers on the button up to date. LoadIcons
 * compares each marker's id with the ids that BoosterService reports as running. It runs whenever
 * the button is enabled and on each booster_trigger_change.
 */
#include "Scripts/Booster/UI/BoosterButton.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"

#include <algorithm>

namespace Booster {

void BoosterIconActive::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("id", id);
}

void BoosterButton::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("clickBtn", clickBtn);
    fields.Add("icons", icons);
}

void BoosterButton::OnClickBooster() {
    UIService::OpenModal(UI::ModalType::modal_booster);
}

void BoosterButton::LoadIcons() {
    const std::vector<int> running = PlayerService::BoosterService().GetActiveBoosters();
    for (const auto& icon : icons) {
        // Not found among the running ids means that the booster is idle, so the marker is shown.
        icon->Node().SetActive(std::ranges::find(running, icon->id) == running.end());
    }
}

void BoosterButton::OnCreate() {
    clickBtn->OnClick.Add(this, &BoosterButton::OnClickBooster);
    MessageExtension::Sub(this, MessagePubSub::MessageId::booster_trigger_change, &BoosterButton::LoadIcons);
}

}  // namespace Booster
