#pragma once

#include "Engine/Core/Devices.h"

namespace Engine::Bitmaps {

/// Without its empty margins, but for one pixel that lets the edges fade out.
Bitmap CropToContent(const Bitmap& source);
/// Grown by one pixel on every side that repeats the edge, which keeps neighbours on a page from bleeding in. Left and
/// Top move with it.
Bitmap RepeatEdge(const Bitmap& source);

}  // namespace Engine::Bitmaps
