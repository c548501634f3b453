#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Setting {

/// The settings dialog. Its switches look after themselves; it leads on to saving online and to the support page.
class ModalSetting final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void OnClickSaveLoad();
    void OnClickSupport();
    void OnClickClose();

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> saveLoadBtn;
    Engine::Ref<Engine::Button> supportBtn;
    Engine::Ref<Engine::Text> versionText;
};

}  // namespace Setting
