#include "Engine/Render/Renderer.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {
/// What the pages may hold when a scene starts, in canvases' worth of pixels on top of one shared page.
constexpr float KEPT_CANVASES = 6;
constexpr float SHARED_PAGE_PIXELS = float{TexturePages::SHARED_PAGE_SIZE} * TexturePages::SHARED_PAGE_SIZE;
/// The frames after which a view shows even though some of its art is still on its way, which only a machine that is
/// far too busy ever sees.
constexpr int LONGEST_ART_WAIT = 3600;
}  // namespace

const DrawList& Renderer::Draw(float pixelsPerUnit) {
    _drawsFrames = true;
    return Draw(pixelsPerUnit, false);
}

const DrawList& Renderer::DrawComplete(float pixelsPerUnit) {
    Draw(pixelsPerUnit, true);
    while (_pages.IsRasterising()) {
        _pages.Finish();
        Draw(pixelsPerUnit, true);
    }
    return _list;
}

const DrawList& Renderer::Draw(float pixelsPerUnit, bool complete) {
    if (std::exchange(_pixelsPerUnit, pixelsPerUnit) != pixelsPerUnit) {
        // What no worker has started was asked for at the old size. What the pages hold stands in, blurred, until the
        // new size is ready; when they are full, from pages of their own.
        _pages.GiveUpQueued();
        if (ArePagesFull()) {
            _pages.Renew();
        }
    }
    RenewFullPages();
    _pages.BeginFrame();
    // A scene's objects start in the frame after it is loaded; until then its world is not known to be ready. A view
    // that waits for its art lets the world in together with itself.
    if (_worldHidden && (complete || (_artWaits == 0 && ++_framesSinceLoad > 1 && Unready(nullptr) == 0))) {
        _worldHidden = false;
    }

    _order.Collect(App().Scene().Roots(), Camera, _worldHidden);
    Paint(_list, nullptr);
    return _list;
}

void Renderer::Paint(DrawList& list, DrawList* asked) {
    Clear(list);
    Painter painter(list, _pages, _pixelsPerUnit);
    for (std::size_t i = 0; i < _order.Count(); ++i) {
        if (const auto& [drawable, state, inactive] = _order[i]; !inactive && state.Alpha > 0) {
            drawable->Draw(painter, state);
        }
    }
    if (!asked) {
        return;
    }
    // What is hidden in a view that is to be revealed is asked for too, after what shows, so that it is ready when it
    // shows later; it does not hold the view up.
    Painter asking(*asked, _pages, _pixelsPerUnit);
    _pages.AskInAdvance(true);
    for (std::size_t i = 0; i < _order.Count(); ++i) {
        if (const auto& [drawable, state, inactive] = _order[i]; (inactive || !(state.Alpha > 0)) && state.IsUi) {
            DrawState shown = state;
            shown.Alpha = 1;
            drawable->Draw(asking, shown);
        }
    }
    _pages.AskInAdvance(false);
    Clear(*asked);
}

void Renderer::Clear(DrawList& list) {
    list.Vertices.clear();
    list.Indices.clear();
    list.Batches.clear();
    list.MissingPictures = 0;
    list.StaleTexts = 0;
}

int Renderer::Unready(const SceneObject* view) {
    // A text that would show what it said before, as a view that comes back from its pool may, is not ready either.
    int unready = 0;
    if (view) {
        _order.CollectView(App().Scene().Roots(), Camera, *view);
        Paint(_unseen, &_asked);
        unready += _unseen.MissingPictures + _unseen.StaleTexts;
    }
    if (_worldHidden) {
        _order.CollectWorld(App().Scene().Roots(), Camera);
        Paint(_unseen, nullptr);
        unready += _unseen.MissingPictures + _unseen.StaleTexts;
    }
    return unready;
}

Task<> Renderer::ArtAsync(Ref<SceneObject> view) {
    if (!_drawsFrames) {
        co_return;
    }
    struct Waiting {
        int& Count;
        explicit Waiting(int& count) : Count(++count) {}
        ~Waiting() { --Count; }
    } waiting{_artWaits};
    // What was warmed before, such as a battle's figures, is ready too when the view shows.
    const std::uint64_t warmed = _pages.LastJob();
    for (int frame = 0;; ++frame) {
        if (!view) {
            co_return;
        }
        _pages.PlaceReady();
        // A view that has only just been made is laid out at the end of the frame; its art is asked for at its size.
        view->RebuildLayout();
        const int unready = IsDrawing() ? Unready(view.Get()) : 1;
        if (unready == 0 && !_pages.IsAwaiting(warmed)) {
            _worldHidden = false;
            co_return;
        }
        if (frame == LONGEST_ART_WAIT) {
            Log::Warning(fmt::format("{} shows before its art is ready: {} pictures are still on their way.",
                                     view->Name, unready));
            _worldHidden = false;
            co_return;
        }
        co_await NextFrame();
    }
}

bool Renderer::IsWorldHidden() const {
    return _worldHidden || (_drawsFrames && App().Scene().LoadCount() != _sceneLoadCount);
}

void Renderer::Prepare(const SceneObject& part) {
    if (!IsDrawing()) {
        return;
    }
    Painter painter(_unseen, _pages, _pixelsPerUnit);
    _order.CollectView(App().Scene().Roots(), Camera, part);
    for (std::size_t i = 0; i < _order.Count(); ++i) {
        if (const auto& [drawable, state, inactive] = _order[i]; !inactive) {
            DrawState shown = state;
            shown.Alpha = 1;
            drawable->Draw(painter, shown);
        }
    }
    Clear(_unseen);
}

void Renderer::Warm(const SceneObject& worldTemplate) {
    if (!IsDrawing()) {
        return;
    }
    RenewFullPages();
    DrawList unseen;
    Painter painter(unseen, _pages, _pixelsPerUnit);
    _order.CollectAll(worldTemplate);
    for (std::size_t i = 0; i < _order.Count(); ++i) {
        _order[i].Drawable->Warm(painter, _order[i].State);
    }
}

// A new scene starts on empty pages once they have spilled over: figures spread over two pages would take a draw call
// each, and memory would grow with every age seen. The old pages stand in until the new scene's art is ready.
void Renderer::RenewFullPages() {
    const int loadCount = App().Scene().LoadCount();
    if (std::exchange(_sceneLoadCount, loadCount) == loadCount) {
        return;
    }
    if (ArePagesFull()) {
        _pages.Renew();
    }
    _worldHidden = _drawsFrames;
    _framesSinceLoad = 0;
}

bool Renderer::ArePagesFull() const {
    const float budget =
        SHARED_PAGE_PIXELS + KEPT_CANVASES * CANVAS_SIZE.x * CANVAS_SIZE.y * _pixelsPerUnit * _pixelsPerUnit;
    return _pages.SharedPageCount() > 1 || static_cast<float>(_pages.PixelCount()) > budget;
}

}  // namespace Engine
