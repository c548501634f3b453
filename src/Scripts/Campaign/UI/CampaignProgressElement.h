#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Text;
}

namespace Campaign {

/// The marker of one wave on the wave bar. It lights up for good when its wave is released, and is enlarged until the
/// next one is.
class CampaignProgressElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitData(int waveId, bool isHardWave);
    /// With `autoOff` the marker shrinks back by itself, for a wave that no other follows.
    void OnActive(bool autoOff = false);
    void OnNotActiveAnymore();

    int WaveId() const { return _waveId; }

private:
    void ScaleTo(float scale);

    Engine::Ref<Engine::SceneObject> activeObj;
    Engine::Ref<Engine::SceneObject> activeBossObj;
    Engine::Ref<Engine::Text> waveTxt;

    int _waveId = 0;
    Engine::Tween _scaleTween;
};

}  // namespace Campaign
