#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Money/MoneyType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Money {

/// Shows the icon and the balance of one currency, and keeps the balance up to date.
class MoneyOwnUI final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void OnMoneyChange(MoneyType target);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Refresh();

    MoneyType moneyType = MoneyType::gold;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> valueTxt;
};

}  // namespace Money
