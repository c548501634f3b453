#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/TimeManager/TimeConstant.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

// clang-format off
namespace Ads { class ButtonAd; }
namespace Engine { class Image; class Sprite; class Text; }
// clang-format on

namespace Booster {

struct BoosterBuffConfigCsv;
struct PlayerBooster;

/// One booster's row in the dialog: its level and effects, and either the ad that starts it or the time it still runs.
class BoosterElement final : public Engine::Component, public TimeManager::IUpdateInRealTime {
public:
    void Bind(Engine::Fields& fields) override;

    /// The row of a booster that the table lacks hides itself.
    void InitData();
    void LoadData(const PlayerBooster& playerBooster);
    void ReloadData();
    void LoadButtons(float remainTime);
    /// In the main menu the time stands still, as the booster does.
    void StartCountRemainTime(float remainTime);
    void UpdateRealTime(float dt) override;
    void RemoveUpdateTime();
    void OnWatchAdFinish(bool result);

private:
    void OnCreate() override;
    void OnEnable() override { InitData(); }
    void OnDisable() override { RemoveUpdateTime(); }

    int boosterId = 0;
    Engine::Ref<Engine::Text> titleTxt;
    Engine::Ref<Engine::Text> effectTxt;
    Engine::Ref<Engine::Text> durationGetTxt;
    Engine::Ref<Engine::Text> levelTxt;
    Engine::Ref<Engine::Text> numberUseTxt;
    Engine::Ref<Engine::Image> numberUseFill;
    Engine::Ref<Ads::ButtonAd> receiveBtn;
    Engine::Ref<Engine::Image> countingObj;
    Engine::Ref<Engine::Text> countTimeTxt;
    /// The plate of countingObj once the auto booster is owned.
    Engine::Ref<Engine::Sprite> spriteAutoBoost;
    Engine::Ref<Engine::SceneObject> gemBonusObj;
    Engine::Ref<Engine::Text> gemBonusTxt;

    /// Null until the row has been shown, and for a booster that the table lacks.
    const BoosterBuffConfigCsv* _data = nullptr;
    TimeManager::TimeSpan _remainTime{};
    /// Empty while the time stands still.
    Engine::Ref<TimeManager::TimeUpdateService> _ticker;
};

}  // namespace Booster
