#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Picture.h"
#include "Engine/Skeleton/Rig.h"

#include <vector>

namespace Engine {

class SvgFile;

/// A figure: its parts in every skin, its joints and its rig. All coordinates are those of its SVG, y down.
class SkeletonData final : public Object {
public:
    static constexpr float UNITS_PER_WORLD_UNIT = 40;

    struct Part {
        int Bone;
        /// One for each skin, or a single one when no skin colours the part.
        std::vector<Picture> Pictures;
    };
    struct Joint {
        Vec2 Pivot;
        float RestAlpha = 1;
    };

    SkeletonData(const SvgFile& svg, AssetStore& assets);

    Engine::Rig Rig;
    /// The point between the feet.
    Vec2 Origin;
    Rect Box;
    /// Back to front.
    std::vector<Part> Parts;
    /// One for each bone of the rig.
    std::vector<Joint> Joints;
};

}  // namespace Engine
