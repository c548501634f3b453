#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Fields;
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Pet {

class PetGraphicUIPlay;

/// The part that the pet screen's panel and a pet's preview share: the moving figure on its rarity's panel, the name,
/// the first owned effect, and the shares of attack and health. Its fields are listed as those of the view that holds
/// it. It takes PET_EQUIP_NONE for no pet.
class PetSummary {
public:
    /// Stands for a value while there is no pet.
    static constexpr const char* BLANK = "--";

    void Bind(Engine::Fields& fields);
    void LoadHolder(int petId) const;
    void LoadStats(int petId, int level) const;

private:
    Engine::Ref<Engine::Image> holderIcon;
    Engine::Ref<PetGraphicUIPlay> petSpine;
    Engine::Ref<Engine::SceneObject> noPetObj;
    Engine::Ref<Engine::Text> nameTxt;
    Engine::Ref<Engine::Text> rarityTxt;
    Engine::Ref<Engine::Text> ownedEffectValueTxt;
    Engine::Ref<Engine::Text> attackValueTxt;
    Engine::Ref<Engine::Text> healthValueTxt;
};

}  // namespace Pet
