#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Money/MoneyType.h"
#include "Scripts/Resource/BigNumber.h"
#include "Scripts/UI/Buttons/ButtonExtent.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace UI {

/// A button with a price on it, coloured by whether the player can pay. It stays tappable either way: the action behind
/// it checks the balance. Its object also carries the button's image and the ButtonExtent.
class ButtonCost : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitData(Money::MoneyType moneyType, const Resource::BigNumber& cost);
    void SetIcon(Money::MoneyType moneyType);
    /// Does nothing before InitData.
    void ReloadCost();
    void OnMoneyChange(Money::MoneyType moneyType);

    Engine::Ref<ButtonExtent> Button() const;

protected:
    void OnCreate() override;

private:
    void ShowPlate(bool affordable);

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> costTxt;
    Engine::Color normalTextColor;
    Engine::Color notEnoughColor{1, 0, 0};
    /// The image's own sprite, unless the template names another.
    Engine::Ref<Engine::Sprite> normalSprite;
    /// Without one the image never changes.
    Engine::Ref<Engine::Sprite> notEnoughSprite;

    Money::MoneyType _moneyType = Money::MoneyType::none;
    Resource::BigNumber _cost;
};

}  // namespace UI
