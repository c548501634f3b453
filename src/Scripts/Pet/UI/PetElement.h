#pragma once

#include "Scripts/Collectible/UI/CollectibleElement.h"

namespace Pet {

/// The card of one pet, with a mark while it is the equipped one.
class PetElement final : public Collectible::CollectibleElement {
public:
    PetElement() : CollectibleElement("petIcon") {}

    void Bind(Engine::Fields& fields) override;
    void InitData(const Collectible::OwnedRecord& record, ClickAction onClickAction = {}) override;
    int PetId() const { return Id(); }

private:
    const Collectible::CollectibleService& Service() const override;
    void OnCreate() override;
    void ShowEquipped() const;

    Engine::Ref<Engine::SceneObject> equippedObj;
};

}  // namespace Pet
