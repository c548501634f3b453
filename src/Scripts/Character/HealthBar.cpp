/*
 * Draws a unit's health by scaling two pictures: one jumps to the new value, the other follows a
 * blow slowly. Each bar registers under its unit's instance id in OnCreate(), and a single shared
 * listener passes every health message to the bars under that id. OnDestroy() takes the bar out
 * again.
 */
#include "Scripts/Character/HealthBar.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Utils/CustomUtilities.h"

#include <unordered_map>

namespace Character {
namespace {

constexpr float TRAIL_TIME = 0.5f;

/// Listens on behalf of all bars, so that a blow costs one look-up and not a call for every unit on the field.
struct HealthBars final : Engine::Object {
    HealthBars() { MessageExtension::Sub(this, MessagePubSub::MessageId::character_health_change, &HealthBars::Route); }

    void Route(const HealthBarChangeMessage& message) {
        // A unit may have several bars, hence the range; an id without a bar gives an empty one.
        for (auto [bar, end] = ByUnit.equal_range(message.InstanceId); bar != end; ++bar) {
            bar->second->OnHealthChange(message);
        }
    }

    std::unordered_multimap<int, Engine::Ref<HealthBar>> ByUnit;
};

}  // namespace

void HealthBar::Bind(Engine::Fields& fields) {
    fields.Add("alwaysActive", alwaysActive);
    fields.Add("allyColor", allyColor);
    fields.Add("enemyColor", enemyColor);
    fields.Add("container", container);
    fields.Add("fakeHealth", fakeHealth);
    fields.Add("health", health);
    fields.AddOptional("healthTxt", healthTxt);
}

void HealthBar::OnCreate() {
    // Kept because OnHealthChange() overwrites the scale. Each new width is worked out from this
    // one and not from the last: a default of 2 at a health of 0.5 gives 1.
    _defaultScaleX = health->Scale.x;
    _defaultScaleY = health->Scale.y;
    _unit = CustomUtilities::GetComponentInBranch<CharacterBridge>(*this);
    _characterInstanceId = _unit->GetIDInstance();
    Engine::App().Instance<HealthBars>().ByUnit.emplace(_characterInstanceId, this);
}

void HealthBar::OnEnable() {
    // Health is a fraction here, with 1 as full, so the first message below 1 counts as a blow and
    // reveals the bar.
    _currentPercent = 1;
    container->SetActive(alwaysActive);
}

void HealthBar::OnDestroy() {
    auto& bars = Engine::App().Instance<HealthBars>().ByUnit;
    for (auto [bar, end] = bars.equal_range(_characterInstanceId); bar != end;) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase() returns.
        // Other bars of the same unit stay registered.
        bar = bar->second == this ? bars.erase(bar) : std::next(bar);
    }
}

void HealthBar::OnHealthChange(const HealthBarChangeMessage& message) {
    if (message.InstanceId != _characterInstanceId) {
        return;
    }
    const float percent = message.CurrentHealthPercent;
    health->Scale = {_defaultScaleX * percent, _defaultScaleY};
    // Healing, or no change, moves the trail at once and does not reveal a hidden bar.
    if (percent >= _currentPercent) {
        fakeHealth->Scale = health->Scale;
    } else {
        // At zero the bar is hidden, even one that is always active.
        container->SetActive(percent > 0);
        // Stops the trail of the blow before, so that two tweens never pull at one scale. After
        // blows to 0.6 and then 0.3, only the one towards 0.3 is left running.
        _sequence.Kill();
        if (percent > 0) {
            _sequence = Engine::Tweens::Scale(*fakeHealth, health->Scale, TRAIL_TIME);
        }
    }
    _currentPercent = percent;

    if (auto* fill = health->GetComponent<Engine::Drawable>()) {
        // Chosen again at each message, so the colour follows the side the unit is on at that
        // moment.
        fill->Color = _unit->CharacterType() == CharacterType::ally ? allyColor : enemyColor;
    }
    if (healthTxt) {
        healthTxt->SetText(message.CurrentHealthValueValue);
    }
}

}  // namespace Character
