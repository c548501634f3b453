#pragma once

#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Painter.h"

#include <chrono>
#include <optional>

namespace Engine {

/// Turns the world and the UI into one batched draw list.
class Renderer {
public:
    explicit Renderer(Rasterizer& rasterizer) : _pages(rasterizer) {}

    /// The picture of the scene as it stands, at `pixelsPerUnit` pixels to a canvas unit.
    /// What is still being rasterised stands in at another size, or from the pages of an earlier scene. When a picture
    /// has nothing to stand in for it, the last whole frame is given again, for a moment at most; after that the
    /// picture is left out. Glyphs that do not fit into the frame's time show in the next frames.
    const DrawList& Draw(float pixelsPerUnit);
    /// The same, but it waits for every picture that shows: for a screenshot, which must be complete.
    const DrawList& DrawComplete(float pixelsPerUnit);
    /// Starts to rasterise what copies of a world template will show, so that their first appearance costs no time.
    /// Does nothing in a run that draws nothing.
    void Warm(const SceneObject& worldTemplate);

    TexturePages& Pages() { return _pages; }
    /// Whether anything has been drawn in this run.
    bool IsDrawing() const { return _pixelsPerUnit != 0; }
    /// Whether the last Draw gave an earlier frame, as a picture had nothing to stand in for it.
    bool IsHolding() const { return _heldSince.has_value(); }

    /// The world position in the middle of the canvas.
    Vec2 Camera{0};

private:
    const DrawList& Draw(float pixelsPerUnit, bool complete);
    void RenewFullPages();
    /// Whether the pages hold more than a scene should start with.
    bool ArePagesFull() const;

    TexturePages _pages;
    DrawOrder _order;
    DrawList _list;
    /// The frame that was given last. The first stands in for the loading screen's art: nothing is drawn.
    DrawList _shown;
    std::optional<std::chrono::steady_clock::time_point> _heldSince;
    float _pixelsPerUnit = 0;
    int _sceneLoadCount = 0;
};

}  // namespace Engine
