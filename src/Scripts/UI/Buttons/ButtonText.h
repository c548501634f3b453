#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Buttons/ButtonExtent.h"

#include <string>

namespace Engine {
class Text;
}

namespace UI {

/// A button that shows one value. Its object also carries the ButtonExtent.
class ButtonText final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitData(std::string content);
    Engine::Ref<ButtonExtent> Button() const;

private:
    Engine::Ref<Engine::Text> valueTxt;
};

}  // namespace UI
