/*
 * Carries out the cheats for the current run. Food, immortality and clearing enemies are published
 * as messages, so the panels need no reference to the battle, while pausing sets the time scale
 * directly. The two switches are kept with the application and not in a panel, so both survive the
 * closing of the dialog.
 */
#include "Scripts/Cheat/RunCheats.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextInput.h"
#include "Scripts/Ads/AdsController.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Player/PlayerService.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

#include <fmt/format.h>

namespace Cheat {
namespace {

using MessagePubSub::MessageId;

// Held once for the application through Instance. Were IsPausing a field of the panel, a reopened
// dialog would take a paused game for a running one.
struct Switches {
    bool Immortal = false;
    bool IsPausing = false;
};

}  // namespace

void CheatButtonUI::Bind(Engine::Fields& fields) {
    fields.Add("cheatBtn", cheatBtn);
}

void CheatButtonUI::OnCreate() {
    cheatBtn->OnClick.Add(this, [] { UIService::OpenModal(UI::ModalType::modal_cheat); });
}

void CheatGameplay::Bind(Engine::Fields& fields) {
    CheatPanel::Bind(fields);
    fields.Add("valueInput", valueInput);
}

void CheatGameplay::OnClickSet() {
    // Zero is allowed, which empties the food.
    if (const auto food = ReadNumber(valueInput->Value(), 0)) {
        MessageExtension::Pub(MessageId::cheat_food, *food);
    }
}

bool CheatOther::Immortal() {
    return Engine::App().Instance<Switches>().Immortal;
}

// There is no set button here: each button acts by itself, so the class is a plain component and
// not a CheatPanel.
void CheatOther::Bind(Engine::Fields& fields) {
    fields.Add("cheatImmortalBtn", cheatImmortalBtn);
    fields.Add("cheatClearEnemyBtn", cheatClearEnemyBtn);
    fields.Add("pauseTimeBtn", pauseTimeBtn);
}

void CheatOther::OnCreate() {
    cheatImmortalBtn->OnClick.Add(this, &OnClickImmortal);
    cheatClearEnemyBtn->OnClick.Add(this, [] { MessageExtension::Pub(MessageId::cheat_clear_enemy); });
    pauseTimeBtn->OnClick.Add(this, &OnClickPause);
}

void CheatOther::OnClickImmortal() {
    const bool immortal = !Immortal();
    // Stored before the message goes out, so that a listener calling Immortal() sees the same
    // value as the message carries.
    Engine::App().Instance<Switches>().Immortal = immortal;
    UIService::ShowToastNotification(fmt::format("Cheat Immortal: {0}", immortal ? "True" : "False"));
    MessageExtension::Pub(MessageId::cheat_immortal, immortal);
}

void CheatOther::OnClickPause() {
    // This is a reference, so the flip below changes the shared switch. The old value picks the
    // scale: the first click finds false and sets 0, the second finds true and restores the
    // controller's play scale.
    bool& isPausing = Engine::App().Instance<Switches>().IsPausing;
    SingleBehaviour::Of<Initialize>().SetTimeScale(
        isPausing ? Singleton::Of<Gameplay::GameplayController>().PlayTimeScale() : 0);
    isPausing = !isPausing;
}

void CheatAds::Bind(Engine::Fields& fields) {
    fields.Add("cheatDebugAdBtn", cheatDebugAdBtn);
}

void CheatAds::OnCreate() {
    cheatDebugAdBtn->OnClick.Add(this, [] { PlayerService::AdsService().AdsController().ShowMaxDebugger(); });
}

}  // namespace Cheat
