/*
 * Sets up the host's drawing, window and sound, hands them to the application, installs and starts
 * the game, and stays in the window's loop until that returns.
 */
#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/HostRasterizer.h"
#include "Engine/Host/HostSpeaker.h"
#include "Engine/Host/Paths.h"
#include "Engine/Host/Window.h"
#include "Platform/Folders.h"
#include "Scripts/Game.h"

#include <fmt/format.h>

#include <random>

// The try block spans the whole function, so the locals are already destroyed when the handler
// runs; it can use only the error and the title.
int main() try {
    using namespace std::chrono;

    // The application is given these three objects, so they are declared before it and destroyed
    // after it.
    Engine::HostRasterizer rasterizer;
    Engine::Window window(Game::TITLE, Engine::Window::Kind::visible);
    Engine::HostSpeaker speaker;
    Engine::Application application({
        .AssetFolders = {Engine::ProjectFolder() / "assets"},
        .DataFolder = Platform::DefaultDataFolder(),
        .Seed = std::random_device{}(),
        .WallClock = [] { return floor<milliseconds>(system_clock::now()); },
        .Rasterizer = rasterizer,
        .Speaker = speaker,
        .Desktop = window,
    });
    Game::Install(application, Platform::CloudFileFromEnvironment());
    if (const Engine::Sprite* icon = application.Assets().FindSprite("ui/app_icon")) {
        window.SetIcon(*icon, rasterizer);
    }
    Game::Start(application);
    window.Run(application);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot start: {}\n", Game::TITLE, error.what());
    Engine::ShowError(fmt::format("{} cannot start", Game::TITLE), error.what());
    return 1;
}
