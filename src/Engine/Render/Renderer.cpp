#include "Engine/Render/Renderer.h"

#include "Engine/Application.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {
/// What the pages may hold when a scene starts, in canvases' worth of pixels on top of one shared page.
constexpr float KEPT_CANVASES = 6;
constexpr float SHARED_PAGE_PIXELS = 2048 * 2048;
}  // namespace

const DrawList& Renderer::Draw(float pixelsPerUnit) {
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
        // new size is ready, unless they are full.
        _pages.GiveUpQueued();
        if (ArePagesFull()) {
            _pages.Reset();
        }
    }
    DropStalePages();
    _pages.BeginFrame(complete);
    _list.Vertices.clear();
    _list.Indices.clear();
    _list.Batches.clear();

    Painter painter(_list, _pages, pixelsPerUnit);
    _order.Collect(App().Scene().Roots(), Camera);
    for (std::size_t i = 0; i < _order.Count(); ++i) {
        if (const auto& [drawable, state] = _order[i]; state.Alpha > 0) {
            drawable->Draw(painter, state);
        }
    }
    return _list;
}

void Renderer::Warm(const SceneObject& worldTemplate) {
    if (!IsDrawing()) {
        return;
    }
    DropStalePages();
    DrawList unseen;
    Painter painter(unseen, _pages, _pixelsPerUnit);
    _order.CollectAll(worldTemplate);
    for (std::size_t i = 0; i < _order.Count(); ++i) {
        _order[i].Drawable->Warm(painter, _order[i].State);
    }
}

// A new scene starts from empty pages once they have spilled over: figures spread over two pages would take a draw call
// each, and memory would grow with every age seen.
void Renderer::DropStalePages() {
    const int loadCount = App().Scene().LoadCount();
    if (std::exchange(_sceneLoadCount, loadCount) != loadCount && ArePagesFull()) {
        _pages.Reset();
    }
}

bool Renderer::ArePagesFull() const {
    const float budget =
        SHARED_PAGE_PIXELS + KEPT_CANVASES * CANVAS_SIZE.x * CANVAS_SIZE.y * _pixelsPerUnit * _pixelsPerUnit;
    return _pages.SharedPageCount() > 1 || static_cast<float>(_pages.PixelCount()) > budget;
}

}  // namespace Engine
