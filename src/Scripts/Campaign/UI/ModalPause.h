#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
}

namespace Campaign {

/// Stops the battle clock until the player resumes or leaves.
class ModalPause final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void OnClickResume();
    void OnClickQuit();

    Engine::Ref<Engine::Button> resumeBtn;
    Engine::Ref<Engine::Button> quitBtn;
};

}  // namespace Campaign
