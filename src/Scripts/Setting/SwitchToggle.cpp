/*
 * Ties a toggle to one player setting. OnCreate records the template's off look, hooks up OnSwitch
 * and applies the stored value; OnSwitch animates the handle and colours and writes the setting
 * back.
 */
#include "Scripts/Setting/SwitchToggle.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Toggle.h"
#include "Scripts/Player/PlayerService.h"

namespace Setting {

void SwitchToggle::Bind(Engine::Fields& fields) {
    fields.Add("settingType", settingType);
    fields.Add("uiHandleRectTransform", uiHandleRectTransform);
    fields.Add("backgroundActiveColor", backgroundActiveColor);
    fields.Add("handleActiveColor", handleActiveColor);
}

void SwitchToggle::OnCreate() {
    const Engine::Ref<Engine::Toggle> toggle = Node().GetComponent<Engine::Toggle>();
    backgroundImage = uiHandleRectTransform->Parent()->GetComponent<Engine::Image>();
    handleImage = uiHandleRectTransform->GetComponent<Engine::Image>();
    // The off position and colours must be recorded before OnSwitch can run, because its tweens
    // use them as targets.
    handlePosition = uiHandleRectTransform->Position;
    backgroundDefaultColor = backgroundImage->Color;
    handleDefaultColor = handleImage->Color;

    toggle->OnValueChanged.Add(this, &SwitchToggle::OnSwitch);
    toggle->SetOn(PlayerService::SettingService().GetPlayerSetting(settingType));
    if (toggle->IsOn()) {
        // Gives a setting stored as on its look, and goes through ChangePlayerSetting as a
        // player's tap does.
        OnSwitch(true);
    }
}

void SwitchToggle::OnSwitch(bool on) {
    // Negation mirrors the handle about its origin: recorded at (-30, 0), it slides to (30, 0) for
    // on and back for off.
    Engine::Tweens::Position(*uiHandleRectTransform, on ? -handlePosition : handlePosition, 0.4f)
        .SetEase(Engine::Ease::in_out_back);
    Engine::Tweens::Tint(*backgroundImage, on ? backgroundActiveColor : backgroundDefaultColor, 0.6f);
    Engine::Tweens::Tint(*handleImage, on ? handleActiveColor : handleDefaultColor, 0.4f);
    PlayerService::SettingService().ChangePlayerSetting(settingType, on);
}

}  // namespace Setting
