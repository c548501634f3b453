#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/UnlockFeature/FeatureType.h"

#include <functional>

namespace Engine {
class Button;
}
namespace UnlockFeature {
class UIUnlockFeature;
}

namespace UI {

/// One tab of the navigation bar. It is locked until its feature opens, and highlighted while that feature is the one
/// last announced by main_menu_feature_selected.
class MainMenuFunctionBtn final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitData();
    void OnClick();
    void SetOnClick(std::function<void()> onClickAction);
    void SetOnSelected(UnlockFeature::FeatureType selectedFeature);

private:
    void OnCreate() override;

    UnlockFeature::FeatureType featureType = UnlockFeature::FeatureType::none;
    Engine::Ref<Engine::SceneObject> selected;
    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<UnlockFeature::UIUnlockFeature> unlockFeature;

    std::function<void()> _onClickAction;
};

}  // namespace UI
