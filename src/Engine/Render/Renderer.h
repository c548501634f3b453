#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Painter.h"

namespace Engine {

/// Turns the world and the UI into one batched draw list.
class Renderer {
public:
    explicit Renderer(Rasterizer& rasterizer) : _pages(rasterizer) {}

    /// The picture of the scene as it stands, at `pixelsPerUnit` pixels to a canvas unit. What is still being
    /// rasterised stands in at another size, or from the pages of an earlier scene, or is left out and counted. The
    /// world of a new scene stays out of the picture until its art is ready.
    const DrawList& Draw(float pixelsPerUnit);
    /// The same, but it waits for every picture that shows: for a screenshot, which must be complete.
    const DrawList& DrawComplete(float pixelsPerUnit);
    /// Starts to rasterise what copies of a world template will show, so that their first appearance costs no time.
    /// Does nothing in a run that draws nothing.
    void Warm(const SceneObject& worldTemplate);
    /// Asks for the art of `view`, shown or not, as it will be drawn once it is revealed at full alpha, and waits until
    /// it is ready together with the rest of the scene and all that was warmed before. A picture that cannot be made
    /// does not hold it up. Ends at once in a run that draws no frames, where nothing would ever be placed.
    Task<> ArtAsync(Ref<SceneObject> view);
    /// Asks for the art of a transparent part of the UI that is to show again, as if it showed, so that it is ready by
    /// then. Does nothing in a run that draws nothing.
    void Prepare(const SceneObject& part);

    TexturePages& Pages() { return _pages; }
    /// Whether anything has been drawn in this run.
    bool IsDrawing() const { return _pixelsPerUnit != 0; }
    /// Whether the host draws frames, rather than only complete pictures now and then.
    bool DrawsFrames() const { return _drawsFrames; }
    /// For a host that is about to draw frames, so that the views of its first frames wait for their art too.
    void WillDrawFrames() { _drawsFrames = true; }
    /// The views whose art is awaited.
    int ArtWaits() const { return _artWaits; }
    /// Whether the world of the latest scene is left out of the picture, as its art is not ready. So is the world of a
    /// scene loaded since the last picture, in a run that draws frames.
    bool IsWorldHidden() const;

    /// The world position in the middle of the canvas.
    Vec2 Camera{0};

private:
    const DrawList& Draw(float pixelsPerUnit, bool complete);
    /// Draws what was collected. With `asked`, what is inactive or transparent there is only asked for.
    void Paint(DrawList& list, DrawList* asked);
    static void Clear(DrawList& list);
    /// The pictures and glyphs that `view`, as it will be shown, and a hidden world cannot draw yet; they are asked
    /// for.
    int Unready(const SceneObject* view);
    void RenewFullPages();
    /// Whether the pages hold more than a scene should start with.
    bool ArePagesFull() const;

    TexturePages _pages;
    DrawOrder _order;
    DrawList _list;
    /// What is drawn only to ask for its art.
    DrawList _unseen;
    DrawList _asked;
    float _pixelsPerUnit = 0;
    int _sceneLoadCount = 0;
    bool _drawsFrames = false;
    int _artWaits = 0;
    bool _worldHidden = false;
    /// The frames drawn since the latest scene was loaded, whose objects start in the frame after it.
    int _framesSinceLoad = 0;
};

}  // namespace Engine
