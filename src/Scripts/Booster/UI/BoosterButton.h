#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Booster {

/// The marker of one booster on a BoosterButton.
class BoosterIconActive final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    int id = 0;
};

/// Opens the booster dialog, and shows a marker for each booster that could be started.
class BoosterButton final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void OnClickBooster();
    void LoadIcons();

private:
    void OnCreate() override;
    void OnEnable() override { LoadIcons(); }

    Engine::Ref<Engine::Button> clickBtn;
    std::vector<Engine::Ref<BoosterIconActive>> icons;
};

}  // namespace Booster
