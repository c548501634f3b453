#pragma once

#include "Scripts/UI/Dialogs/ClosableModal.h"

namespace Engine {
class Text;
}

namespace Collectible {

class CollectibleService;

/// What all the player's items, or all the pets, add up to in battle.
class TotalBuffsModal : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    virtual const CollectibleService& Service() const = 0;

    Engine::Ref<Engine::Text> contentTxt;
    Engine::Ref<Engine::SceneObject> emptyObj;
};

}  // namespace Collectible
