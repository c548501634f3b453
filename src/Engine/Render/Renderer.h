#pragma once

#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Painter.h"

namespace Engine {

/// Turns the world and the UI into one batched draw list.
class Renderer {
public:
    explicit Renderer(Rasterizer& rasterizer) : _pages(rasterizer) {}

    /// The picture of the scene as it stands, at `pixelsPerUnit` pixels to a canvas unit.
    /// What is still being rasterised is left out, or stands in at another size; so are the glyphs that do not fit
    /// into the frame's time.
    const DrawList& Draw(float pixelsPerUnit);
    /// The same, but it waits for every picture that shows: for a screenshot, which must be complete.
    const DrawList& DrawComplete(float pixelsPerUnit);
    /// Starts to rasterise what copies of a world template will show, so that their first appearance costs no time.
    /// Does nothing in a run that draws nothing.
    void Warm(const SceneObject& worldTemplate);

    TexturePages& Pages() { return _pages; }
    /// Whether anything has been drawn in this run.
    bool IsDrawing() const { return _pixelsPerUnit != 0; }

    /// The world position in the middle of the canvas.
    Vec2 Camera{0};

private:
    const DrawList& Draw(float pixelsPerUnit, bool complete);
    void DropStalePages();
    /// Whether the pages hold more than a scene should start with.
    bool ArePagesFull() const;

    TexturePages _pages;
    DrawOrder _order;
    DrawList _list;
    float _pixelsPerUnit = 0;
    int _sceneLoadCount = 0;
};

}  // namespace Engine
