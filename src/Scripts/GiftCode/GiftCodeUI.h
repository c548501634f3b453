#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class TextInput;
}  // namespace Engine

namespace GiftCode {

/// The gift-code box of the settings dialog.
class GiftCodeUI final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnClickClaimGiftCode();

    Engine::Ref<Engine::TextInput> giftCodeInput;
    Engine::Ref<Engine::Button> claimBtn;
};

}  // namespace GiftCode
