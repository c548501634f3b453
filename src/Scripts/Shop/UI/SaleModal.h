#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
}

namespace Shop {

/// A dialog of the main menu's chain of offers. It closes without animation, so that the next can follow.
class SaleModal : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnClickClose();
    /// Says that the sale has been taken, where its cards have left the dialog empty.
    void ShowTaken(bool taken);

private:
    Engine::Ref<Engine::Button> closeBtn;
    /// In the dialogs that show sales.
    Engine::Ref<Engine::SceneObject> takenObj;
};

}  // namespace Shop
