/*
 * Runs a two-tab menu in which the highlight and the open screen change together. Initialize gives
 * each tab a callback and then acts as if the item tab had been tapped. Both callbacks end in
 * Select, which moves the highlight and starts the screen change. A bus message closes the menu,
 * while the tutorial calls only move or hide a pointer.
 */
#include "Scripts/UI/BuffFunctions/ActivityBuffFunctions.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/UI/BuffFunctions/BuffFunctionButton.h"
#include "Scripts/UI/TutorialHand.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "common/Singleton.h"

namespace UI {

void ActivityBuffFunctions::Bind(Engine::Fields& fields) {
    Activity::Bind(fields);
    fields.Add("itemBtn", itemBtn);
    fields.Add("petBtn", petBtn);
    fields.Add("tutorialHand", tutorialHand);
}

void ActivityBuffFunctions::OnCreate() {
    Activity::OnCreate();
    MessageExtension::Sub(this, MessagePubSub::MessageId::main_menu_hide_buff_functions,
                          &ActivityBuffFunctions::OnClose);
}

Engine::Task<> ActivityBuffFunctions::Initialize(Orvane::Args) {
    // Assigned rather than appended, so that opening a pooled menu again still leaves two entries.
    // It must come before the first OnClickItem, because Select clears the highlights through this
    // list.
    buttons = {itemBtn, petBtn};
    itemBtn->InitData([this](BuffFunctionButton& btn) { OnClickItem(btn); });
    petBtn->InitData([this](BuffFunctionButton& btn) { OnClickPet(btn); });
    OnClickItem(*itemBtn);
    return {};
}

void ActivityBuffFunctions::OnClickItem(BuffFunctionButton& btn) {
    Select(btn, ScreenType::screen_items);
}

void ActivityBuffFunctions::OnClickPet(BuffFunctionButton& btn) {
    // Checked before Select, so a tap on the locked tab leaves both the highlight and the current
    // screen alone.
    if (Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(UnlockFeature::FeatureType::pet)) {
        Select(btn, ScreenType::screen_pets);
    }
}

void ActivityBuffFunctions::Select(BuffFunctionButton& btn, ScreenType screenType) {
    // As on the navigation bar, the screens change one at a time.
    if (UIService::IsScreenInTransition()) {
        return;
    }
    // Clearing all tabs first means that Select need not know which one was lit. The early return
    // above keeps the old highlight, which still matches the old screen.
    HideAllButtons();
    btn.SetActive(true);
    // Nothing waits for the screen: the highlight has already moved while it opens.
    UIService::OpenScreenAsync(screenType).Forget();
}

void ActivityBuffFunctions::HideAllButtons() {
    for (const auto& button : buttons) {
        button->SetActive(false);
    }
}

void ActivityBuffFunctions::OnClose() {
    // A closed menu waits in the pool, and still hears the bus there.
    if (Node().IsActiveInHierarchy()) {
        UIService::CloseActivity(Node(), ActivityType::activity_buff_functions, false);
    }
}

void ActivityBuffFunctions::ShowTutorialHand(ScreenType screenType) {
    if (screenType == ScreenType::screen_pets) {
        tutorialHand->PointAt(petBtn->Node(), TutorialHandDirection::left_down);
    } else if (screenType == ScreenType::screen_items) {
        tutorialHand->PointAt(itemBtn->Node(), TutorialHandDirection::right_down);
    }
}

void ActivityBuffFunctions::HideTutorialHand() {
    tutorialHand->Hide();
}

}  // namespace UI
