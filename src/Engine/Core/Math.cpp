#include "Engine/Core/Math.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

/// The least and the greatest of the points' projections on the axis.
std::pair<float, float> Span(std::span<const Vec2> points, Vec2 axis) {
    std::pair span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vec2 point : points) {
        span = {std::min(span.first, glm::dot(point, axis)), std::max(span.second, glm::dot(point, axis))};
    }
    return span;
}

/// Whether the line of one of the outline's edges has the two shapes on either side of it.
bool HasSeparatingEdge(std::span<const Vec2> outline, std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const auto [aLow, aHigh] = Span(a, {-edge.y, edge.x});
        const auto [bLow, bHigh] = Span(b, {-edge.y, edge.x});
        if (aHigh <= bLow || bHigh <= aLow) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ConvexOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    return !HasSeparatingEdge(a, a, b) && !HasSeparatingEdge(b, a, b);
}

}  // namespace Engine
