#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Devices.h"
#include "Engine/Host/HostRasterizer.h"
#include "Engine/Scene/SceneObject.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Control;
class Window;
}  // namespace Engine

namespace Drive {

/// A command that could not be carried out, such as a tap on something that is not there.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path DataFolder;
    std::filesystem::path CloudFile;
    std::uint64_t Seed = 1;
    /// 2030-01-01T12:00:00Z.
    Engine::DateTime Now{std::chrono::seconds{1893499200}};
    /// Laid over the game's assets.
    std::vector<std::filesystem::path> ExtraAssetFolders;
};

/// An application without a window, with a finger and a clock to play it by. Objects are named by paths: names joined
/// by
/// '/', each an active descendant of the one before, with "#2" after a name for its second match.
class Stage : private Engine::Speaker, private Engine::Desktop {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Stage(const Options& options);
    ~Stage() override;

    /// The wall clock moves with the frames.
    void RunFrames(int count);
    /// One frame of `seconds`, which moves no clock but the game's. The writer of the data folder then gets the time
    /// that it needs for what the frame saved, as it would from frames of real length; with `IsPacedByRealTime`, only
    /// the rest of the frame's length.
    void Step(float seconds);
    /// The longest frame of logic since the last call, in milliseconds of this machine's time, for the benchmarks.
    double TakeLongestFrame() { return std::exchange(_longestFrame, 0); }
    void Wait(double seconds);
    /// Moves only the wall clock.
    void Skip(double seconds) { _elapsed += seconds; }
    /// The seconds that the wall clock has moved since the start.
    double Elapsed() const { return _elapsed; }

    /// Null when nothing active matches.
    Engine::SceneObject* Find(std::string_view path) const;
    Engine::SceneObject& Require(std::string_view path) const;

    /// Press and release at the object's centre through real hit testing, after scrolling it into view. They throw
    /// Failure when it is absent, covered or not interactable.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Hold(std::string_view path, double seconds);
    bool CanTap(std::string_view path) const;
    static bool CanTap(const Engine::SceneObject& object);
    /// A tap at a canvas point, whatever is there.
    void Touch(Engine::Vec2 point, double seconds = 0);
    /// Replaces the text of an input, by key events.
    void Type(std::string_view path, const std::string& text);

    /// The first text on or below the object, without its tags.
    std::string TextOf(std::string_view path) const;
    /// The path and content of each text that shows.
    std::vector<std::pair<std::string, std::string>> VisibleTexts() const;
    /// The paths of the texts that show and do not fit their rectangle.
    std::vector<std::string> OverflowingTexts() const;
    /// A path for each control that Tap would reach.
    std::vector<std::string> Controls() const;

    void Screenshot(const std::filesystem::path& file);

    /// Stops the raster workers before their next picture until the art is let go, so that a view that opens meanwhile
    /// waits unseen for as many frames as a test likes. Never ask for a complete picture while the art is held.
    void HoldArt() { _rasterizer.Hold(true); }
    void ReleaseArt() { _rasterizer.Hold(false); }

    /// Called after every frame, for checks that must watch the whole run.
    std::function<void()> AfterFrame;
    bool IsPacedByRealTime = false;

    /// The keys of the latest sounds played, oldest first.
    std::deque<std::string> Sounds;
    std::vector<std::string> OpenedUrls;
    std::string ClipboardText;

private:
    void Play(int voice, const std::filesystem::path& file, float volume, bool loop) override;
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    std::string Clipboard() override { return ClipboardText; }
    void SetClipboard(const std::string& text) override { ClipboardText = text; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

    /// The host's pictures, behind a gate that a test may close.
    class GatedRasterizer final : public Engine::Rasterizer {
    public:
        void Hold(bool held);
        Engine::Bitmap RenderPicture(const std::string& svg, int width, int height) override;
        Engine::Bitmap RenderGlyph(char32_t character, int fontSize, int outline) override {
            return _host.RenderGlyph(character, fontSize, outline);
        }
        float Advance(char32_t character) override { return _host.Advance(character); }
        float Kerning(char32_t previous, char32_t character) override { return _host.Kerning(previous, character); }
        bool HasGlyph(char32_t character) override { return _host.HasGlyph(character); }

    private:
        Engine::HostRasterizer _host;
        std::mutex _gate;
        std::condition_variable _opened;
        bool _held = false;
    };

    double _elapsed = 0;
    double _longestFrame = 0;
    GatedRasterizer _rasterizer;
    std::unique_ptr<Engine::Window> _window;
    Engine::Application _application;
};

}  // namespace Drive
