#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Text;
}

namespace Character {

class CharacterBridge;
struct HealthBarChangeMessage;

/// The bar above a unit, in its side's colour. It appears at the first wound, and a second bar trails behind it to show
/// what the last blows took.
class HealthBar final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    /// Whether it shows at full health too, as a tower's does.
    bool IsAlwaysActive() const { return alwaysActive; }
    /// Ignores the messages of other units.
    void OnHealthChange(const HealthBarChangeMessage& message);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the bar at full health too.
    bool alwaysActive = false;
    Engine::Color allyColor;
    Engine::Color enemyColor;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::SceneObject> fakeHealth;
    Engine::Ref<Engine::SceneObject> health;
    Engine::Ref<Engine::Text> healthTxt;

    Engine::Ref<CharacterBridge> _unit;
    int _characterInstanceId = 0;
    float _defaultScaleX = 1;
    float _defaultScaleY = 1;
    float _currentPercent = 1;
    Engine::Tween _sequence;
};

}  // namespace Character
