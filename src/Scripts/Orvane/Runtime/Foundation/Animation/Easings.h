/*
 * Declares the easing curves, the enumeration that names them and the circle constants they use. A
 * caller either stores an EaseType and passes it to Interpolate, or calls a curve directly. The
 * functions are pure, so they can be called in any order.
 */
#pragma once

#include <numbers>

namespace Orvane {

// Linear comes first and so has the value 0, which makes a value-initialised EaseType linear. The
// values follow from the order, so an enumerator inserted in the middle renumbers those after it.
enum class EaseType {
    Linear,
    QuadraticEaseIn,
    QuadraticEaseOut,
    QuadraticEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    QuarticEaseIn,
    QuarticEaseOut,
    QuarticEaseInOut,
    QuinticEaseIn,
    QuinticEaseOut,
    QuinticEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
    CircularEaseIn,
    CircularEaseOut,
    CircularEaseInOut,
    ExponentialEaseIn,
    ExponentialEaseOut,
    ExponentialEaseInOut,
    ElasticEaseIn,
    ElasticEaseOut,
    ElasticEaseInOut,
    BackEaseIn,
    BackEaseOut,
    BackEaseInOut,
    BounceEaseIn,
    BounceEaseOut,
    BounceEaseInOut,
};

/// The curves of view transitions. Each maps a progress from 0 to 1; the back and elastic ones overshoot.
namespace Easings {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float HALFPI = PI / 2;

/// A value outside the enumeration is linear.
float Interpolate(float p, EaseType function);

// Progress is not clamped in these functions. A caller whose time may run past the end has to
// limit p first, above all for the circular curves, whose roots turn to NaN.
float Linear(float p);
float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Easings
}  // namespace Orvane
