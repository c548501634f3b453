/*
 * Moves the wave bar in step with the battle clock. OnEnable registers for ticks and rebuilds the
 * markers through InitData; OnWaveChange then sets the awaited wave and restarts its timer, and
 * each UpdateInGameTime turns the elapsed share of the delay into a fill or a strip position.
 * Layout fades the markers from wherever the strip has got to.
 */
#include "Scripts/Campaign/UI/CampaignProgressUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/UI/CampaignProgressElement.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "common/SingleBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Campaign {

using CampaignConstant::MIN_SPAWN_WAVE;

void CampaignProgressUI::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("elementSample", elementSample);
    fields.Add("holderParent", holderParent);
    fields.Add("fillImg", fillImg);
    fields.Add("elementSpacing", elementSpacing);
    fields.Add("waveObjSize", waveObjSize);
}

void CampaignProgressUI::UpdateInGameTime(float dt) {
    // Once the last wave is out, the awaited number is _lastId + 1 and the bar rests.
    if (_currentWave > _lastId) {
        return;
    }
    _countTimeAnim += dt;
    // A wave leaves up to two ticks after its delay, which may be none; the bar must not run on meanwhile.
    const float progress = _countTimeAnim < _delayTime ? _countTimeAnim / _delayTime : 1;
    // While wave 2 is awaited the strip starts at the first marker, hence the 2. For wave 3 at
    // half its delay, with a step of 100, the target is -(1 + 0.5) * 100 = -150.
    const auto markersPassed = static_cast<float>(_currentWave - 2);

    // Each tween lasts one tick, so the bar glides to its target until the next tick replaces it.
    _motion.Kill();
    if (_currentWave <= MIN_SPAWN_WAVE) {
        _motion = Engine::Tweens::Fill(*fillImg, progress / 2, dt);
    } else if (_currentWave < _lastId) {
        _motion = Engine::Tweens::Position(*holderParent, {-Step() * (markersPassed + progress), 0}, dt);
    } else {
        // Pins the strip to the marker before the last, since the slide's final tween may have
        // been killed short of it. From here the fill goes from 0.5 to 1.
        holderParent->Position = {-Step() * markersPassed, 0};
        _motion = Engine::Tweens::Fill(*fillImg, 0.5f + progress / 2, dt);
    }
    _motion.SetEase(Engine::Ease::linear);
}

void CampaignProgressUI::OnCreate() {
    _campaignConfigData = LoadResourceService::LoadCsv<CampaignConfigData>();
    MessageExtension::Sub(this, MessagePubSub::MessageId::campaign_wave_change, &CampaignProgressUI::OnWaveChange);
}

void CampaignProgressUI::OnEnable() {
    SingleBehaviour::Of<TimeManager::TimeUpdateService>().RegisterUpdateInGameTime(this);
    InitData();
}

void CampaignProgressUI::OnDisable() {
    // Undoes the registration of OnEnable, so no tick reaches a disabled bar.
    SingleBehaviour::Of<TimeManager::TimeUpdateService>().RemoveUpdateInGameTime(this);
    _motion.Kill();
}

void CampaignProgressUI::Layout() {
    // Here the strip has already moved this frame.
    const float edge = holderParent->Parent()->Size().x / 2;
    const float fadeWidth = elementSpacing / 2;
    for (const auto& element : _elements) {
        Engine::SceneObject& marker = element->Node();
        // The distance from the window's centre to the marker's outer edge. With an edge of 300, a
        // spacing of 40 and a size of 60, a marker 260 from the centre reaches 290 and gets an
        // alpha of 10 / 20 = 0.5; enlarged to 1.4 it reaches 302 and vanishes.
        const float reach = std::abs(holderParent->Position.x + marker.Position.x) + waveObjSize / 2 * marker.Scale.x;
        marker.GetComponent<Engine::CanvasGroup>()->Alpha = std::clamp((edge - reach) / fadeWidth, 0.0f, 1.0f);
    }
}

void CampaignProgressUI::InitData() {
    for (const auto& element : _elements) {
        element->Node().Destroy();
    }
    _elements.clear();

    _lastId = _campaignConfigData->GetMaxCampaignNormalWave();
    for (const auto& [waveId, wave] : _campaignConfigData->spawnDataMap) {
        auto& element = Engine::App().Scene().Instantiate(*elementSample, holderParent.Get());
        // The size before the marker is added serves as its index, so the first one sits at 0.
        element.Node().Position = {Step() * static_cast<float>(_elements.size()), 0};
        element.InitData(waveId, wave.isHardWave);
        element.Node().SetActive(true);
        _elements.emplace_back(element);
    }
    // The strip and fill go back to the start before the wait for the first wave begins, because a
    // re-enabled bar still has its old position.
    holderParent->Position = Engine::Vec2{0};
    fillImg->FillAmount = 0;
    OnWaveChange(MIN_SPAWN_WAVE);
}

void CampaignProgressUI::OnWaveChange(int wave) {
    _currentWave = wave;
    _delayTime = _campaignConfigData->LoadCampaignSpawnData(wave, false).delayTime;
    _countTimeAnim = 0;
    for (const auto& element : _elements) {
        // The message names the wave now awaited, so the marker to light is the one before it: 4
        // lights marker 3. At the first wave none matches and all shrink.
        if (element->WaveId() + 1 == wave) {
            // After the last wave no further change would shrink its marker, so it does that
            // itself.
            element->OnActive(element->WaveId() == _lastId);
        } else {
            element->OnNotActiveAnymore();
        }
    }
}

}  // namespace Campaign
