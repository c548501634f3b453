#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Sound/SoundType.h"

namespace Sound {

/// Plays one effect whenever its object is enabled.
class PlaySoundObject final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnEnable() override;

    SoundType soundType = SoundType::sound_click;
    /// In seconds of real time.
    float delayTime = 0;
};

}  // namespace Sound
