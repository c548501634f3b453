#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Money/MoneyType.h"

// clang-format off
namespace Ads { class ButtonAd; }
namespace Engine { class Button; class Image; class Text; }
// clang-format on

namespace Dungeon {

/// One dungeon's entry in the hub. It shows the keys and one button: enter while there is a key, else an ad for a key,
/// and the shop's offer once the day's ads are used up.
class DungeonElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    DungeonType Type() const { return dungeonType; }
    const Engine::SceneObject& EnterBtnTransform() const;

private:
    void OnCreate() override;
    void OnEnable() override { LoadData(); }
    void LoadData();
    void OnMoneyChange(Money::MoneyType moneyType);
    void OnClickEnter();
    void OnClickWatchAdBtn(bool watched);
    void OnClickMoreKey();

    DungeonType dungeonType{};
    Engine::Ref<Engine::Image> iconKey;
    Engine::Ref<Engine::Text> keyRemain;
    Engine::Ref<Engine::Button> enterBtn;
    Engine::Ref<Ads::ButtonAd> enterAdBtn;
    Engine::Ref<Engine::Button> moreKeyBtn;
};

}  // namespace Dungeon
