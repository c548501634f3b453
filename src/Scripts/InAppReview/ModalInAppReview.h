#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
}

namespace InAppReview {

/// Asks the player to rate the game. Being shown disarms the prompt, so it comes once for each proud moment.
class ModalInAppReview final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickRate();
    void OnClickLater();

    Engine::Ref<Engine::Button> rateBtn;
    Engine::Ref<Engine::Button> laterBtn;
};

}  // namespace InAppReview
