#pragma once

#include "Scripts/Orvane/Runtime/Core/Launcher/WayfarerLauncher.h"

#include <functional>
#include <string>

namespace Engine {
class Atlas;
}

namespace UI {

/// The root of the game's interface. It stands in the first scene, outlives every other, and makes the five layers.
class UIController final : public Orvane::WayfarerLauncher {
private:
    static constexpr float PADDING_RECT_MASK = -10;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Lets a template name the atlas "spriteatlas-<tag>" by its tag alone.
    void RequestAtlas(const std::string& tag, const std::function<void(Engine::Ref<Engine::Atlas>)>& callback);
    template <class Container>
    static void SetRectMask2D(const char* layerName);
};

}  // namespace UI
