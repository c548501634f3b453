#pragma once

#include "Scripts/Pet/UI/PetSummary.h"
#include "Scripts/UI/Dialogs/ClosableModal.h"

namespace Preview {

/// Shows a pet as it is at its first level, whatever the player owns. Its argument is the pet's id.
class ModalPreviewPet final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    Pet::PetSummary summary;
};

}  // namespace Preview
