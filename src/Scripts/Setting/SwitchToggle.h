#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Setting/SettingService.h"

namespace Engine {
class Image;
}

namespace Setting {

/// Makes the toggle on its object a sliding switch for one setting, and saves every change at once.
class SwitchToggle final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnSwitch(bool on);

    SettingType settingType = SettingType::music;
    /// The template shows it in the off position; the on position is its mirror image.
    Engine::Ref<Engine::SceneObject> uiHandleRectTransform;
    Engine::Color backgroundActiveColor;
    Engine::Color handleActiveColor;

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> handleImage;
    Engine::Color backgroundDefaultColor;
    Engine::Color handleDefaultColor;
    Engine::Vec2 handlePosition{0};
};

}  // namespace Setting
