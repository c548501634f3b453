#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Resource/ResourceItem.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace UI {

/// One reward as the game shows it everywhere: a rarity frame, the icon and a short value.
class ModuleItemReward final : public Engine::Component {
public:
    using ClickAction = std::function<void(ModuleItemReward&)>;

    void Bind(Engine::Fields& fields) override;

    void InitData(const Resource::ResourceItem& item);
    void SetOnClick(ClickAction onClick) { _onClickItem = std::move(onClick); }
    const Resource::ResourceItem& ResourceItem() const { return _resourceItem; }

private:
    void OnCreate() override;
    void OnClick();
    std::string ValueText() const;
    /// The name of an item or a pet; nothing for the rest, whose value text already says what they are.
    std::string NameText() const;

    Engine::Ref<Engine::Image> icon;
    // These four are optional.
    Engine::Ref<Engine::Image> holderIcon;
    Engine::Ref<Engine::Text> valueTxt;
    Engine::Ref<Engine::Text> nameTxt;
    Engine::Ref<Engine::Button> clickBtn;
    /// Whether a plain amount has an "x" in front.
    bool isX = false;

    Resource::ResourceItem _resourceItem;
    ClickAction _onClickItem;
};

}  // namespace UI
