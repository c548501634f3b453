#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cmath>
#include <span>

namespace Engine {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

/// The size of the portrait canvas. Its origin is the bottom-left corner and y points up.
inline constexpr Vec2 CANVAS_SIZE{1080, 1920};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// The point at a fraction of the way from Min to Max.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& r) const {
        return Min.x < r.Max.x && r.Min.x < Max.x && Min.y < r.Max.y && r.Min.y < Max.y;
    }
    Rect Intersection(const Rect& r) const { return {glm::max(Min, r.Min), glm::min(Max, r.Max)}; }
};

/// A 2D transformation: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    /// Scales, then turns from the x axis towards the y axis, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + Origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), (*this)(inner.Origin)};
    }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    /// A transformation that flattens everything has no inverse; it yields the identity.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) {
            return {};
        }
        Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    /// The corners of the transformed rectangle, in turn.
    std::array<Vec2, 4> Corners(const Rect& rect) const {
        return {(*this)(rect.Min), (*this)({rect.Max.x, rect.Min.y}), (*this)(rect.Max),
                (*this)({rect.Min.x, rect.Max.y})};
    }

    /// The box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 half = (glm::abs(X) * rect.Size().x + glm::abs(Y) * rect.Size().y) * 0.5f;
        return {center - half, center + half};
    }
};

/// Whether two convex outlines, their corners given in turn, share any area. Touching edges do not count.
bool ConvexOverlap(std::span<const Vec2> a, std::span<const Vec2> b);

}  // namespace Engine
