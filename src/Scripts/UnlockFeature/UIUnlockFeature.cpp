/*
 * Keeps the lock over a button in step with the UnlockFeatureService. LoadFeatureUnlock is the one
 * refresh: it runs when the component is enabled, when its feature type is changed, and when a
 * message lists its feature as newly opened. It stores the service's text, so that a tap on the
 * lock can show it as a toast without a new query.
 */
#include "Scripts/UnlockFeature/UIUnlockFeature.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "common/Singleton.h"

#include <algorithm>

namespace UnlockFeature {

void UIUnlockFeature::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("featureType", featureType);
    fields.Add("lockBtn", lockBtn);
    fields.Add("haveText", haveText);
    fields.AddOptional("localizedUnlockTxt", localizedUnlockTxt);
}

void UIUnlockFeature::ChangeFeatureType(FeatureType target) {
    featureType = target;
    LoadFeatureUnlock();
}

void UIUnlockFeature::LoadFeatureUnlock() {
    const UnlockFeatureMessage state = Singleton::Of<UnlockFeatureService>().GetUnlockFeatureData(featureType);
    if (state.IsUnlocked) {
        // Listeners run before the lock is hidden below, so they still find it in its earlier
        // state.
        onUnlock.Invoke();
    }
    _localizedUnlockString = state.UnlockLocalizedMessage;
    lockBtn->Node().SetActive(!state.IsUnlocked);
    if (localizedUnlockTxt) {
        localizedUnlockTxt->Node().SetActive(!state.IsUnlocked && haveText);
        localizedUnlockTxt->SetText(_localizedUnlockString);
    }
}

void UIUnlockFeature::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::unlock_feature_has_new_unlocked,
                          &UIUnlockFeature::OnNewFeaturesUnlocked);
    lockBtn->OnClick.Add(this, &UIUnlockFeature::OnClickBtn);
}

void UIUnlockFeature::OnNewFeaturesUnlocked(const std::vector<FeatureType>& features) {
    // An inactive object can ignore the message, because OnEnable refreshes it when it is shown
    // again.
    if (Node().IsActiveSelf() && std::ranges::find(features, featureType) != features.end()) {
        LoadFeatureUnlock();
    }
}

void UIUnlockFeature::OnClickBtn() {
    UIService::ShowToastNotification(_localizedUnlockString);
}

}  // namespace UnlockFeature
