#pragma once

#include "Scripts/Item/UI/ItemSummary.h"
#include "Scripts/UI/Dialogs/ClosableModal.h"

namespace Preview {

/// Shows an item as it is at its first level, whatever the player owns. Its argument is the item's id.
class ModalPreviewItem final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    Item::ItemSummary summary;
};

}  // namespace Preview
