#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"

namespace Player {

/// The title screen. While it shows, every service takes up its saved collection; then it hands over to the main menu.
class ScreenLoading final : public Orvane::Screen {
public:
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    Engine::Task<> LoadGame();
};

}  // namespace Player
