#pragma once

#include "Engine/Core/Devices.h"

#include <memory>
#include <string>

namespace Engine {

class Application;
class Sprite;

/// Tells the player, in a box of its own, why the game cannot start; shows nothing where there is no display.
void ShowError(const std::string& title, const std::string& text);

/// The game's window: it shows the canvas as large as fits, and turns the mouse into a finger.
class Window final : public Desktop {
public:
    enum class Kind { visible, offscreen };

    /// Throws when there is no display. An offscreen window needs none and is always 540x960.
    Window(const std::string& title, Kind kind);
    ~Window() override;

    void SetIcon(const Sprite& sprite, Rasterizer& rasterizer);
    /// Runs frames until the window is closed.
    void Run(Application& application);
    /// Draws the scene as it stands into a PNG file, with every picture in it. A window serves one application only.
    void SaveScreenshot(Application& application, const std::filesystem::path& file);

    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;

private:
    struct Surface;

    /// False when the player has closed the window.
    bool PollEvents(Application& application);
    /// A complete picture waits for whatever is still being rasterised.
    void Draw(Application& application, bool complete);

    std::unique_ptr<Surface> _surface;
};

}  // namespace Engine
