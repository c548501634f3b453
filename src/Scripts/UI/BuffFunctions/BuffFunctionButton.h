#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {
class Button;
}

namespace UI {

/// One tab of the sub-menu that switches between items and pets.
class BuffFunctionButton final : public Engine::Component {
public:
    using ClickFunction = std::function<void(BuffFunctionButton&)>;

    void Bind(Engine::Fields& fields) override;

    void InitData(ClickFunction onClickFunction);
    void OnClickBtn();
    /// Shows or hides the highlight; the tab itself stays.
    void SetActive(bool isActive);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<Engine::SceneObject> activeObj;

    ClickFunction _onClickFunction;
};

}  // namespace UI
