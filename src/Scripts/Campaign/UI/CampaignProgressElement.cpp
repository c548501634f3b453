/*
 * Lights and scales the marker of one wave. Its owner calls InitData once, then OnActive when the
 * wave is released and OnNotActiveAnymore when attention moves on; both end in ScaleTo.
 */
#include "Scripts/Campaign/UI/CampaignProgressElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Utils/Extension.h"

#include <string>

namespace Campaign {
namespace {

constexpr float ACTIVE_SCALE = 1.4f;
constexpr float SCALE_SECONDS = 0.25f;
constexpr float AUTO_OFF_SECONDS = 3;

}  // namespace

void CampaignProgressElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("activeObj", activeObj);
    fields.Add("activeBossObj", activeBossObj);
    fields.Add("waveTxt", waveTxt);
}

void CampaignProgressElement::InitData(int waveId, bool isHardWave) {
    _waveId = waveId;
    activeBossObj->SetActive(isHardWave);
    waveTxt->SetText(std::to_string(waveId));
}

void CampaignProgressElement::OnActive(bool autoOff) {
    activeObj->SetActive(true);
    ScaleTo(ACTIVE_SCALE);
    if (autoOff) {
        // The delay runs from the start of the enlarging, so its 0.25 seconds are part of the 3.
        Extension::StartDelayMethod(*this, AUTO_OFF_SECONDS, [this] { OnNotActiveAnymore(); }).Forget();
    }
}

// Leaves activeObj on, so a released wave stays lit. Calling it on a marker at normal size changes
// nothing visible.
void CampaignProgressElement::OnNotActiveAnymore() {
    ScaleTo(1);
}

void CampaignProgressElement::ScaleTo(float scale) {
    // Stops the previous tween, or two would set the scale at once.
    _scaleTween.Kill();
    _scaleTween = Engine::Tweens::Scale(Node(), scale, SCALE_SECONDS);
}

}  // namespace Campaign
