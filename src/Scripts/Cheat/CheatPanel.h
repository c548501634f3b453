#pragma once

#include "Engine/Scene/Component.h"

#include <limits>
#include <optional>
#include <string_view>

namespace Engine {
class Button;
class Dropdown;
class TextInput;
}  // namespace Engine

namespace Cheat {

/// A row of the developer's dialog: some inputs, and a button that applies them at once.
class CheatPanel : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    virtual void OnClickSet() = 0;

    /// The whole number in `text`. One that does not parse, or would make no sense, is refused with a toast.
    static std::optional<int> ReadNumber(std::string_view text, int least, int most = LARGEST_NUMBER);

private:
    /// Leaves room for the game to count on from it.
    static constexpr int LARGEST_NUMBER = std::numeric_limits<int>::max() / 2;

    Engine::Ref<Engine::Button> setBtn;
};

}  // namespace Cheat
