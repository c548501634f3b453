#include "Engine/Render/Renderer.h"

#include "Engine/Application.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {
/// What the pages may hold when a scene starts, in canvases' worth of pixels on top of one shared page.
constexpr float KEPT_CANVASES = 6;
constexpr float SHARED_PAGE_PIXELS = 2048 * 2048;
/// The longest that the last whole frame stands in for the next ones, after which what is ready shows. A screen's art
/// takes some tens of milliseconds; on a loaded machine more.
constexpr auto LONGEST_HOLD = std::chrono::milliseconds{250};
}  // namespace

const DrawList& Renderer::Draw(float pixelsPerUnit) {
    const bool resized = pixelsPerUnit != _pixelsPerUnit;
    Draw(pixelsPerUnit, false);
    const auto now = std::chrono::steady_clock::now();
    const bool shownIsDrawable = std::ranges::all_of(
        _shown.Batches, [this](const DrawList::Batch& batch) { return batch.Page >= _pages.FirstPage(); });
    if (_list.MissingPictures > 0 && _shown.MissingPictures == 0 && (!resized || _shown.Vertices.empty()) &&
        shownIsDrawable) {
        _heldSince = _heldSince.value_or(now);
        if (now - *_heldSince < LONGEST_HOLD) {
            return _shown;
        }
    }
    _heldSince.reset();
    std::swap(_list, _shown);
    return _shown;
}

const DrawList& Renderer::DrawComplete(float pixelsPerUnit) {
    Draw(pixelsPerUnit, true);
    while (_pages.IsRasterising()) {
        _pages.Finish();
        Draw(pixelsPerUnit, true);
    }
    _heldSince.reset();
    std::swap(_list, _shown);
    return _shown;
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
    _pages.BeginFrame(complete);
    _list.Vertices.clear();
    _list.Indices.clear();
    _list.Batches.clear();
    _list.MissingPictures = 0;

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
    if (std::exchange(_sceneLoadCount, loadCount) != loadCount && ArePagesFull()) {
        _pages.Renew();
    }
}

bool Renderer::ArePagesFull() const {
    const float budget =
        SHARED_PAGE_PIXELS + KEPT_CANVASES * CANVAS_SIZE.x * CANVAS_SIZE.y * _pixelsPerUnit * _pixelsPerUnit;
    return _pages.SharedPageCount() > 1 || static_cast<float>(_pages.PixelCount()) > budget;
}

}  // namespace Engine
