#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Shop/ShopConstant.h"

#include <functional>

namespace Engine {
class Button;
}

namespace TimeManager {
class TimeRemainUI;
}

namespace Shop {

/// A button of the main menu that counts down a sale, and hides itself when that is over.
class SpecialPackSuggestButton final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    /// Follows the first special pack of that type that is on sale. The caller shows the button first.
    void InitData(SpecialPackType type, std::function<void()> clickAction);

private:
    void OnCreate() override;
    void OnClickButton();
    void OnCountFinish();

    Engine::Ref<TimeManager::TimeRemainUI> remainTimeUI;
    Engine::Ref<Engine::Button> clickBtn;

    std::function<void()> _onClickAction;
};

}  // namespace Shop
