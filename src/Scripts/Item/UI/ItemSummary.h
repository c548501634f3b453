#pragma once

#include "Scripts/Effect/EffectData.h"
#include "Scripts/Item/PlayerItemCollection.h"

#include <vector>

namespace Engine {
class Fields;
class Text;
}  // namespace Engine

namespace Item {

class ItemElement;

/// The part that an item's dialog and its preview share: the card, the name, the rarity and the effects. Its fields are
/// listed as those of the view that holds it.
class ItemSummary {
public:
    void Bind(Engine::Fields& fields);
    void Show(const PlayerItem& item, const std::vector<Effect::EffectData>& effects) const;

private:
    Engine::Ref<ItemElement> itemElement;
    Engine::Ref<Engine::Text> nameTxt;
    Engine::Ref<Engine::Text> rarityTxt;
    Engine::Ref<Engine::Text> effectsTxt;
};

}  // namespace Item
