#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Resource/RarityType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI {

/// One row of a drop-rate table: a rarity and its chance, in the rarity's colour.
class RateElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    /// `value` is in percent.
    void InitData(Resource::RarityType rarityType, float value);

private:
    Engine::Ref<Engine::Image> iconRarity;
    Engine::Ref<Engine::Text> rarityTxt;
    Engine::Ref<Engine::Text> valueTxt;
};

}  // namespace UI
