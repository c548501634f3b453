/*
 * Turns a progress value into an eased one by a closed formula for the curve chosen. Interpolate
 * picks the function from the EaseType; the functions can also be called straight. They hold no
 * state and do not clamp p. Several curves are built from others: the back and bounce families
 * derive their mirrored and two-part forms from one base curve. The two-part forms switch at p =
 * 0.5, where both halves give 0.5, so changing one half alone makes a jump.
 */
#include "Scripts/Orvane/Runtime/Foundation/Animation/Easings.h"

#include <cmath>

namespace Orvane::Easings {
namespace {

// Thirteen quarter turns, so the sine stands at 1 when p is 1; another factor would move the end
// points of the elastic curves.
constexpr float ELASTIC_FREQUENCY = 13 * HALFPI;

float Cube(float x) {
    return x * x * x;
}

float Fourth(float x) {
    return Cube(x) * x;
}

float Fifth(float x) {
    return Fourth(x) * x;
}

}  // namespace

// EaseType::Linear has no case of its own and is served by the default. An enumerator added
// without a case here therefore comes out linear, without an error.
float Interpolate(float p, EaseType function) {
    switch (function) {
    case EaseType::QuadraticEaseIn: return QuadraticEaseIn(p);
    case EaseType::QuadraticEaseOut: return QuadraticEaseOut(p);
    case EaseType::QuadraticEaseInOut: return QuadraticEaseInOut(p);
    case EaseType::CubicEaseIn: return CubicEaseIn(p);
    case EaseType::CubicEaseOut: return CubicEaseOut(p);
    case EaseType::CubicEaseInOut: return CubicEaseInOut(p);
    case EaseType::QuarticEaseIn: return QuarticEaseIn(p);
    case EaseType::QuarticEaseOut: return QuarticEaseOut(p);
    case EaseType::QuarticEaseInOut: return QuarticEaseInOut(p);
    case EaseType::QuinticEaseIn: return QuinticEaseIn(p);
    case EaseType::QuinticEaseOut: return QuinticEaseOut(p);
    case EaseType::QuinticEaseInOut: return QuinticEaseInOut(p);
    case EaseType::SineEaseIn: return SineEaseIn(p);
    case EaseType::SineEaseOut: return SineEaseOut(p);
    case EaseType::SineEaseInOut: return SineEaseInOut(p);
    case EaseType::CircularEaseIn: return CircularEaseIn(p);
    case EaseType::CircularEaseOut: return CircularEaseOut(p);
    case EaseType::CircularEaseInOut: return CircularEaseInOut(p);
    case EaseType::ExponentialEaseIn: return ExponentialEaseIn(p);
    case EaseType::ExponentialEaseOut: return ExponentialEaseOut(p);
    case EaseType::ExponentialEaseInOut: return ExponentialEaseInOut(p);
    case EaseType::ElasticEaseIn: return ElasticEaseIn(p);
    case EaseType::ElasticEaseOut: return ElasticEaseOut(p);
    case EaseType::ElasticEaseInOut: return ElasticEaseInOut(p);
    case EaseType::BackEaseIn: return BackEaseIn(p);
    case EaseType::BackEaseOut: return BackEaseOut(p);
    case EaseType::BackEaseInOut: return BackEaseInOut(p);
    case EaseType::BounceEaseIn: return BounceEaseIn(p);
    case EaseType::BounceEaseOut: return BounceEaseOut(p);
    case EaseType::BounceEaseInOut: return BounceEaseInOut(p);
    default: return Linear(p);
    }
}

float Linear(float p) {
    return p;
}

float QuadraticEaseIn(float p) {
    return p * p;
}

// Equals 1 - (1 - p)², so p = 0.5 gives 0.75.
float QuadraticEaseOut(float p) {
    return -p * (p - 2);
}

float QuadraticEaseInOut(float p) {
    return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1;
}

float CubicEaseIn(float p) {
    return Cube(p);
}

float CubicEaseOut(float p) {
    return Cube(p - 1) + 1;
}

float CubicEaseInOut(float p) {
    return p < 0.5f ? 4 * Cube(p) : 0.5f * Cube(2 * p - 2) + 1;
}

float QuarticEaseIn(float p) {
    return Fourth(p);
}

// One factor is turned round to make the fourth power negative: p = 0.5 gives -0.125 * 0.5 + 1 =
// 0.9375.
float QuarticEaseOut(float p) {
    return Cube(p - 1) * (1 - p) + 1;
}

float QuarticEaseInOut(float p) {
    return p < 0.5f ? 8 * Fourth(p) : -8 * Fourth(p - 1) + 1;
}

float QuinticEaseIn(float p) {
    return Fifth(p);
}

float QuinticEaseOut(float p) {
    return Fifth(p - 1) + 1;
}

float QuinticEaseInOut(float p) {
    return p < 0.5f ? 16 * Fifth(p) : 0.5f * Fifth(2 * p - 2) + 1;
}

float SineEaseIn(float p) {
    return std::sin((p - 1) * HALFPI) + 1;
}

float SineEaseOut(float p) {
    return std::sin(p * HALFPI);
}

float SineEaseInOut(float p) {
    return 0.5f * (1 - std::cos(p * PI));
}

// The root needs p between -1 and 1; beyond that the result is NaN.
float CircularEaseIn(float p) {
    return 1 - std::sqrt(1 - p * p);
}

// Real only for p from 0 to 2, so even a slightly negative p gives NaN.
float CircularEaseOut(float p) {
    return std::sqrt((2 - p) * p);
}

float CircularEaseInOut(float p) {
    return p < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * p * p)) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

float ExponentialEaseIn(float p) {
    // The power alone gives 2^-10, about 0.001, at p = 0; the exact test makes the curve start at
    // 0.
    return p == 0 ? p : std::exp2(10 * (p - 1));
}

float ExponentialEaseOut(float p) {
    // Without this case the curve would end at 1 - 2^-10, about 0.999.
    return p == 1 ? p : 1 - std::exp2(-10 * p);
}

float ExponentialEaseInOut(float p) {
    if (p == 0 || p == 1) {
        return p;
    }
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(-20 * p + 10) + 1;
}

float ElasticEaseIn(float p) {
    return std::sin(ELASTIC_FREQUENCY * p) * std::exp2(10 * (p - 1));
}

float ElasticEaseOut(float p) {
    return std::sin(-ELASTIC_FREQUENCY * (p + 1)) * std::exp2(-10 * p) + 1;
}

float ElasticEaseInOut(float p) {
    return p < 0.5f ? 0.5f * ElasticEaseIn(2 * p)
                    : 0.5f * (std::sin(-ELASTIC_FREQUENCY * 2 * p) * std::exp2(-10 * (2 * p - 1)) + 2);
}

// Dips below 0 before it rises: p = 0.5 gives 0.125 - 0.5 = -0.375. BackEaseOut mirrors that to
// 1.375.
float BackEaseIn(float p) {
    return Cube(p) - p * std::sin(p * PI);
}

float BackEaseOut(float p) {
    return 1 - BackEaseIn(1 - p);
}

float BackEaseInOut(float p) {
    // The second half is the first one turned about the middle: p = 0.25 gives -0.1875 and p =
    // 0.75 gives 1.1875.
    return p < 0.5f ? 0.5f * BackEaseIn(2 * p) : 0.5f * (1 - BackEaseIn(2 - 2 * p)) + 0.5f;
}

float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

// Four parabolas that meet at height 1, at p = 4/11, 8/11 and 9/10. The second sinks to 0.7 at p =
// 6/11. The limits and coefficients depend on each other, so they can only be changed together.
float BounceEaseOut(float p) {
    if (p < 4 / 11.0f) {
        return 121 * p * p / 16;
    }
    if (p < 8 / 11.0f) {
        return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    }
    if (p < 9 / 10.0f) {
        return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
    }
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}

float BounceEaseInOut(float p) {
    return p < 0.5f ? 0.5f * BounceEaseIn(2 * p) : 0.5f * BounceEaseOut(2 * p - 1) + 0.5f;
}

}  // namespace Orvane::Easings
