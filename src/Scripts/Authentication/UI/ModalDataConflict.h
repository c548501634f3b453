#pragma once

#include "Scripts/UI/Dialogs/ClosableModal.h"

namespace Engine {
class Button;
}

namespace Authentication {

class DataConflictElement;

/// Shows the device's saved game beside the cloud's and lets the player keep one. It is the only place where cloud data
/// reaches the device; closing it changes nothing.
class ModalDataConflict final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void OnClickLocal();
    void OnClickCloud();
    Engine::Task<> OnConfirmSelectLocal();
    /// Static, because the game must reload whatever becomes of the dialog.
    static Engine::Task<> OnConfirmSelectCloud();

    Engine::Ref<DataConflictElement> localDataElement;
    Engine::Ref<DataConflictElement> cloudDataElement;
    Engine::Ref<Engine::Button> selectLocalBtn;
    Engine::Ref<Engine::Button> selectCloudBtn;
};

}  // namespace Authentication
