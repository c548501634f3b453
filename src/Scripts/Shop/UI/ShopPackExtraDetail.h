#pragma once

#include "Engine/Scene/Component.h"

#include <string_view>

namespace UI {
class ModuleShowItemRewards;
}

namespace Shop {

struct ShopOfferCsv;

/// The root of a pack's own template, which gives its card a plate, a picture and a list of the rewards.
class ShopPackExtraDetail final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const ShopOfferCsv& offer);

    /// Destroys `current` and puts a copy of the template `keyPrefix` + the offer's name at the back of `card`. Throws
    /// ContentError when there is no such template.
    static void Replace(Engine::Ref<Engine::SceneObject>& current, Engine::SceneObject& card,
                        std::string_view keyPrefix, const ShopOfferCsv& offer);

private:
    Engine::Ref<UI::ModuleShowItemRewards> moduleShowRewards;
};

}  // namespace Shop
