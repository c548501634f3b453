/*
 * Sets the active state of its own object and of the listed targets from
 * PlayerService::IsCheating, on creation, on enabling and at each cheat_status_change message.
 */
#include "Scripts/Utils/CheatObject.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"

namespace Utils {

void CheatObject::Bind(Engine::Fields& fields) {
    fields.AddOptional("targets", targets);
}

void CheatObject::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::cheat_status_change, &CheatObject::Refresh);
    Refresh();
}

void CheatObject::Refresh() {
    const bool isCheating = PlayerService::IsCheating();
    for (const auto& target : targets) {
        // An entry of the list may be empty and is then skipped.
        if (target) {
            target->SetActive(isCheating);
        }
    }
    Node().SetActive(isCheating);
}

}  // namespace Utils
