#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
}

namespace UI {

/// A dialog in the frame "closable_dialog", whose cross does nothing but close it.
class ClosableModal : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Button> closeBtn;
};

}  // namespace UI
