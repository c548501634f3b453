#pragma once

#include "Scripts/UI/Buttons/ButtonCost.h"

#include <string>

namespace UI {

/// A cost button with a caption that the view sets.
class ButtonCostWithTitle final : public ButtonCost {
public:
    void Bind(Engine::Fields& fields) override;
    void SetTitle(std::string title);

private:
    Engine::Ref<Engine::Text> titleTxt;
};

}  // namespace UI
