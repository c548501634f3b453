#pragma once

#include "Scripts/Item/UI/ItemSummary.h"
#include "Scripts/UI/Dialogs/ClosableModal.h"

namespace Item {

/// Shows what one item does, and enhances it. Its argument is the item's id.
class ModalItemDetail final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void OnClickEnhance();
    void LoadItemDetail();
    void LoadButtons();

    ItemSummary summary;
    Engine::Ref<Engine::Button> enhanceBtn;
    /// Plates that stand in the button's place.
    Engine::Ref<Engine::SceneObject> maxBtn;
    Engine::Ref<Engine::SceneObject> notOwnedBtn;
    Engine::Ref<Engine::SceneObject> noticeGo;

    int _itemId = 0;
};

}  // namespace Item
