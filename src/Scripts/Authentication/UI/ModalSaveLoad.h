#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/UI/Dialogs/ClosableModal.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Authentication {

class AuthService;

/// The dialog in which the player binds an account and, once bound, saves to the cloud or loads from it.
class ModalSaveLoad final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    /// No button offers it: a guest's game never reaches the cloud.
    void OnClickBindingGuest();

private:
    using Flow = Engine::Task<Base::ResultCode> (AuthService::*)();

    void OnCreate() override;
    void Refresh();
    void OnClickBindingGoogle();
    void OnClickSaveLoadOnline();
    void OnClickCopyPlayerId();
    /// Runs one flow at a time, and acts on its result.
    Engine::Task<> Run(Flow flow, bool closeOnSuccess);

    Engine::Ref<Engine::Text> playerIdTxt;
    Engine::Ref<Engine::Button> copyPlayerIdBtn;
    Engine::Ref<Engine::Text> googleTxt;
    Engine::Ref<Engine::Button> bindingGoogleBtn;
    Engine::Ref<Engine::Button> saveLoadOnlineBtn;
    Engine::Ref<Engine::Text> hintTxt;
    Engine::Ref<Engine::SceneObject> idRow;

    Engine::Task<Base::ResultCode> _running = Engine::FromResult(Base::ResultCode{});
};

}  // namespace Authentication
