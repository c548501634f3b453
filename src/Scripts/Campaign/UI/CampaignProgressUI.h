#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Campaign {

class CampaignConfigData;
class CampaignProgressElement;

/// The wave bar: a strip of one marker for each wave. The first half of its fill measures the wait for the first wave;
/// the strip then slides by one marker a wave, and the second half measures the wait for the last. It follows the
/// battle through campaign_wave_change alone.
class CampaignProgressUI final : public Engine::Component, public TimeManager::IUpdateInGameTime {
public:
    void Bind(Engine::Fields& fields) override;
    void UpdateInGameTime(float dt) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Fades out each marker that comes near an end of the strip's window, where it would be cut off or covered.
    void Layout() override;
    void InitData();
    void OnWaveChange(int wave);
    /// From one marker to the next.
    float Step() const { return waveObjSize + elementSpacing; }

    Engine::Ref<CampaignProgressElement> elementSample;
    Engine::Ref<Engine::SceneObject> holderParent;
    Engine::Ref<Engine::Image> fillImg;
    float elementSpacing = 0;
    float waveObjSize = 0;

    std::vector<Engine::Ref<CampaignProgressElement>> _elements;
    Engine::Ref<const CampaignConfigData> _campaignConfigData;
    /// The wave that is being waited for.
    int _currentWave = 0;
    float _delayTime = 0;
    float _countTimeAnim = 0;
    int _lastId = 0;
    Engine::Tween _motion;
};

}  // namespace Campaign
