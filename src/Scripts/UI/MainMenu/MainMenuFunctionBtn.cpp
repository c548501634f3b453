/*
 * Tests the feature's lock on a tap, runs the action set by the owner, then announces the feature.
 * The tap does not set the highlight itself: each tab, the tapped one included, hears the
 * announcement and compares it with its own feature, so the tabs need not know each other.
 */
#include "Scripts/UI/MainMenu/MainMenuFunctionBtn.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/UnlockFeature/UIUnlockFeature.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "common/Singleton.h"

namespace UI {

using MessagePubSub::MessageId;

void MainMenuFunctionBtn::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("featureType", featureType);
    fields.Add("selected", selected);
    fields.Add("clickBtn", clickBtn);
    fields.Add("unlockFeature", unlockFeature);
}

void MainMenuFunctionBtn::OnCreate() {
    clickBtn->OnClick.Add(this, &MainMenuFunctionBtn::OnClick);
    InitData();
    MessageExtension::Sub(this, MessageId::main_menu_feature_selected, &MainMenuFunctionBtn::SetOnSelected);
}

void MainMenuFunctionBtn::InitData() {
    selected->SetActive(false);
    unlockFeature->ChangeFeatureType(featureType);
}

void MainMenuFunctionBtn::OnClick() {
    if (!Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(featureType)) {
        return;
    }
    // The action is optional: without one, an unlocked tab still announces its feature.
    if (_onClickAction) {
        _onClickAction();
    }
    MessageExtension::Pub(MessageId::main_menu_feature_selected, featureType);
}

void MainMenuFunctionBtn::SetOnClick(std::function<void()> onClickAction) {
    _onClickAction = std::move(onClickAction);
}

void MainMenuFunctionBtn::SetOnSelected(UnlockFeature::FeatureType selectedFeature) {
    // Switches off as well as on: the announcement of another feature is what clears the old
    // highlight.
    selected->SetActive(selectedFeature == featureType);
}

}  // namespace UI
