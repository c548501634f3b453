#pragma once

#include "Scripts/Effect/EffectData.h"
#include "Scripts/Resource/RarityType.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// How the views of items and pets put what they show.
namespace Collectible {

/// A line for each effect.
std::string ListEffects(const std::vector<Effect::EffectData>& effects);

/// The rarity's name in the rarity's colour; nothing for none.
void ShowRarity(Engine::Text& text, Resource::RarityType rarity);

/// "3/5" on a bar that is filled as far, and no further than full.
void ShowProgress(Engine::Image& fill, Engine::Text& text, int number, int need);

}  // namespace Collectible
