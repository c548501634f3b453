/*
 * Plays an application without a visible window: it runs frames, turns paths into presses and key
 * events, and reports which texts and controls a player could see or reach. A press goes from the
 * path to an object, is scrolled into view, checked for obstacles and then sent to the input at
 * the object's centre. The wall clock is worked out from _elapsed, which RunFrames and Skip move
 * and Step does not. The stage is also the speaker and the desktop of its application, so it
 * records sounds instead of playing them. Raster workers pass a gate that has to be open before
 * the application can close.
 */
#include "drive/Stage.h"

#include "Engine/Host/Paths.h"
#include "Engine/Host/Window.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Platform/SaveFiles.h"
#include "drive/ObjectPath.h"

#include <fmt/format.h>

#include <chrono>

// The graphics driver behind screenshots keeps memory until the process ends, in libraries that are unloaded by the
// time leaks are counted. Its allocations are therefore left out of the count.
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {};
#endif

namespace Drive {

using namespace Engine;

namespace {

constexpr std::size_t REMEMBERED_SOUNDS = 1000;

std::vector<std::filesystem::path> AssetFolders(const Options& options) {
    std::vector folders{ProjectFolder() / "assets"};
    folders.insert(folders.end(), options.ExtraAssetFolders.begin(), options.ExtraAssetFolders.end());
    return folders;
}

/// Scrolls an object into view, and back again unless it is told to stay.
class Revealed {
public:
    // Goes from the inside out, so an object in nested scroll views is revealed in each of them.
    // Something in a view but outside its content, which scrolling would not move, is skipped. The
    // position is noted before Reveal changes it.
    explicit Revealed(const SceneObject& object) {
        for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
            if (auto* view = above->GetComponent<ScrollView>(); view && object.IsWithin(*view->Content())) {
                _before.emplace_back(view->Content().Get(), view->Content()->Position);
                view->Reveal(object);
            }
        }
    }
    ~Revealed() {
        for (const auto& [content, position] : _before) {
            content->Position = position;
        }
    }
    // Also drops the raw pointers, so the destructor no longer touches contents that a later frame
    // may have destroyed.
    void Stay() { _before.clear(); }

private:
    std::vector<std::pair<SceneObject*, Vec2>> _before;
};

/// Why a tap at the object's centre would not reach it; empty when it would.
std::string Obstacle(const SceneObject& object) {
    const SceneObject* hit = App().Input().HitTest(object.WorldRect().Center());
    const Control* control = App().Input().ControlAt(object.WorldRect().Center());
    // An object with a control of its own must be the very control that is hit. Any other object
    // may contain what is hit or lie within the control, so the path of a label on a button taps
    // the button.
    const bool own =
        control && (object.GetComponent<Control>() ? &control->Node() == &object
                                                   : hit->IsWithin(object) || object.IsWithin(control->Node()));
    if (!own) {
        // Continues the sentence that Hold begins with the path.
        return hit && !hit->IsWithin(object) ? "is covered by " + hit->Path() : "is no control, or is off the screen";
    }
    return control->IsInteractable() ? "" : "is not interactable";
}

std::vector<const Text*> ShownTexts() {
    DrawOrder order;
    order.Collect(App().Scene().Roots(), App().Renderer().Camera);
    std::vector<const Text*> texts;
    for (std::size_t i = 0; i < order.Count(); ++i) {
        const auto* text = dynamic_cast<const Text*>(order[i].Drawable);
        // Either alpha at zero hides the text. One that lies behind another drawable still counts,
        // since cover is not looked at here.
        if (text && !text->Value().empty() && text->Color.A * order[i].State.Alpha > 0) {
            texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace

// The clock captures `this` and reads _elapsed at each call: after 90 frames it shows the start
// plus 1.5 seconds. The application is the last member, so what it refers to is built before it
// and destroyed after it.
Stage::Stage(const Options& options)
    : _application({
          .AssetFolders = AssetFolders(options),
          .DataFolder = options.DataFolder,
          .Seed = options.Seed,
          .WallClock =
              [this, start = options.Now] { return start + std::chrono::milliseconds{std::llround(_elapsed * 1000)}; },
          .Rasterizer = _rasterizer,
          .Speaker = *this,
          .Desktop = *this,
      }) {}

Stage::~Stage() {
    [[maybe_unused]] const DriverAllocations ignored;
    // The workers finish what they hold before the game can close.
    ReleaseArt();
    // Members are destroyed in reverse order, which would end the application before the window
    // that draws it.
    _window.reset();
}

void Stage::GatedRasterizer::Hold(bool held) {
    {
        const std::scoped_lock lock(_gate);
        // Changed under the lock, or a worker between its check and its sleep could miss the
        // wake-up.
        _held = held;
    }
    _opened.notify_all();
}

Bitmap Stage::GatedRasterizer::RenderPicture(const std::string& svg, int width, int height) {
    {
        std::unique_lock lock(_gate);
        // The lock ends with this block, so pictures are drawn outside it and a drawing worker
        // does not keep others, or Hold, waiting.
        _opened.wait(lock, [this] { return !_held; });
    }
    return _host.RenderPicture(svg, width, height);
}

void Stage::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Moved before the frame, so the game already sees the time at which this frame ends.
        _elapsed += 1.0 / 60;
        Step(FRAME);
        if (AfterFrame) {
            AfterFrame();
        }
    }
}

void Stage::Step(float seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    _application.RunFrame(seconds);
    // Taken before the wait for the writer, so the longest frame does not include that wait.
    const Clock::duration frame = Clock::now() - start;
    _longestFrame = std::max(_longestFrame, std::chrono::duration<double, std::milli>(frame).count());
    if (const auto* files = _application.FindInstance<Platform::SaveFiles>()) {
        // When paced, a frame of 16 ms whose logic took 4 leaves the writer 12, and one that
        // overran leaves it none.
        files->WaitUntilIdle(IsPacedByRealTime ? std::max(0.0, seconds - std::chrono::duration<double>(frame).count())
                                               : Platform::SaveFiles::CLOSING_SECONDS);
    }
}

void Stage::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame is none.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

SceneObject* Stage::Find(std::string_view path) const {
    return FindByPath(path);
}

SceneObject& Stage::Require(std::string_view path) const {
    SceneObject* object = Find(path);
    if (!object) {
        throw Failure(fmt::format("{} is absent", path));
    }
    return *object;
}

void Stage::Hold(std::string_view path, double seconds) {
    const SceneObject& object = Require(path);
    Revealed revealed(object);
    // On failure Stay has not been called, so the content scrolls back as the exception leaves.
    if (const std::string obstacle = Obstacle(object); !obstacle.empty()) {
        throw Failure(fmt::format("{} {}", path, obstacle));
    }
    revealed.Stay();
    Touch(object.WorldRect().Center(), seconds);
}

bool Stage::CanTap(std::string_view path) const {
    const SceneObject* object = Find(path);
    return object && CanTap(*object);
}

bool Stage::CanTap(const SceneObject& object) {
    const Revealed revealed(object);
    return Obstacle(object).empty();
}

// With no seconds, press and release come without a frame between them. The frame after the
// release lets the game respond before the caller looks.
void Stage::Touch(Vec2 point, double seconds) {
    _application.Input().PointerDown(point);
    Wait(seconds);
    _application.Input().PointerUp(point);
    RunFrames(1);
}

void Stage::Type(std::string_view path, const std::string& text) {
    // The input must be on the named object itself, whereas TextOf also looks below it.
    const Ref<TextInput> input = Require(path).GetComponent<TextInput>();
    if (!input) {
        throw Failure(fmt::format("{} is no text input", path));
    }
    Tap(path);
    for (std::size_t i = 0; i < input->Value().size(); ++i) {
        _application.Input().Press(Key::backspace);
    }
    _application.Input().Type(text);
    _application.Input().Press(Key::enter);
    RunFrames(1);
}

std::string Stage::TextOf(std::string_view path) const {
    const Text* text = Require(path).GetComponentInChildren<Text>();
    if (!text) {
        throw Failure(fmt::format("{} has no text", path));
    }
    return TextLayout::PlainText(text->Value());
}

std::vector<std::pair<std::string, std::string>> Stage::VisibleTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Text* text : ShownTexts()) {
        texts.emplace_back(PathOf(text->Node()), TextLayout::PlainText(text->Value()));
    }
    return texts;
}

std::vector<std::string> Stage::OverflowingTexts() const {
    std::vector<std::string> paths;
    for (const Text* text : ShownTexts()) {
        // CurrentLayout measures in the object's own units, which are those of the font only on a canvas.
        if (text->Node().GetComponentInParent<Engine::Canvas>() && text->Node().Size().x > 0 &&
            text->CurrentLayout().Overflows) {
            paths.push_back(PathOf(text->Node()));
        }
    }
    return paths;
}

std::vector<std::string> Stage::Controls() const {
    std::vector<std::string> paths;
    for (const Control* control : App().Scene().FindAllByType<Control>()) {
        // Lives for one turn of the loop, so each control is tested with the scrolling that the
        // others found.
        const Revealed revealed(control->Node());
        if (control->IsInteractable() && Obstacle(control->Node()).empty()) {
            paths.push_back(PathOf(control->Node()));
        }
    }
    return paths;
}

void Stage::Screenshot(const std::filesystem::path& file) {
    [[maybe_unused]] const DriverAllocations ignored;
    // Made for the first picture and kept for later ones until the stage ends.
    if (!_window) {
        _window = std::make_unique<Window>("drive", Window::Kind::offscreen);
    }
    _window->SaveScreenshot(_application, file);
}

void Stage::Play(int, const std::filesystem::path& file, float, bool) {
    Sounds.push_back(file.stem().string());
    if (Sounds.size() > REMEMBERED_SOUNDS) {
        Sounds.pop_front();
    }
}

}  // namespace Drive
