#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Shop {

/// Shows what the player's gold buffs add up to, once there is one.
class IconShopGoldBuff final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { LoadData(); }
    void LoadData();

    Engine::Ref<Engine::SceneObject> buffObj;
    Engine::Ref<Engine::Text> buffValue;
};

}  // namespace Shop
