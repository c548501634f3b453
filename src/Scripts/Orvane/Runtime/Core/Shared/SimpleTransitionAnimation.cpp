/*
 * Computes a view's position, scale and alpha for any moment of a transition. Setup turns the two
 * alignments into positions and finds the canvas group, and SetTime then blends between the two
 * states, so Setup has to come first. SetTime depends only on the time it is given and on the
 * settings, not on earlier calls, so times may come in any order.
 */
#include "Scripts/Orvane/Runtime/Core/Shared/SimpleTransitionAnimation.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Foundation/SceneObjectExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane {

// The offset is one full width or height: for a size of 200 by 100, Left gives {-200, 0} and Top
// gives {0, 100}. A value outside the enum throws.
Engine::Vec2 SheetAlignmentExtensions::ToPosition(SheetAlignment self, const Engine::SceneObject& rectTransform) {
    const Engine::Vec2 size = rectTransform.Size();
    switch (self) {
    case SheetAlignment::Left: return {-size.x, 0};
    case SheetAlignment::Top: return {0, size.y};
    case SheetAlignment::Right: return {size.x, 0};
    case SheetAlignment::Bottom: return {0, -size.y};
    case SheetAlignment::Center: return {0, 0};
    }
    throw std::out_of_range("There is no such alignment. Parameter name: self");
}

template <class Base>
void SimpleTransitionAnimation<Base>::Bind(Engine::Fields& fields) {
    fields.Add("delay", _delay);
    fields.Add("duration", _duration);
    fields.Add("easeType", _easeType);
    fields.Add("beforeAlignment", _beforeAlignment);
    fields.Add("beforeScale", _beforeScale);
    fields.Add("beforeAlpha", _beforeAlpha);
    fields.Add("afterAlignment", _afterAlignment);
    fields.Add("afterScale", _afterScale);
    fields.Add("afterAlpha", _afterAlpha);
}

template <class Base>
void SimpleTransitionAnimation<Base>::SetParams(const SimpleTransitionParams& params) {
    _duration = params.duration.value_or(_duration);
    _easeType = params.easeType.value_or(_easeType);
    _beforeAlignment = params.beforeAlignment.value_or(_beforeAlignment);
    _beforeScale = params.beforeScale.value_or(_beforeScale);
    _beforeAlpha = params.beforeAlpha.value_or(_beforeAlpha);
    _afterAlignment = params.afterAlignment.value_or(_afterAlignment);
    _afterScale = params.afterScale.value_or(_afterScale);
    _afterAlpha = params.afterAlpha.value_or(_afterAlpha);
}

// The delay is no part of SimpleTransitionParams and is copied by itself. The other settings are
// all passed as given values, so each one overwrites. Positions and canvas group are left out, as
// Setup derives them for the view at hand.
template <class Base>
void SimpleTransitionAnimation<Base>::CopyParams(const SimpleTransitionAnimation& other) {
    _delay = other._delay;
    SetParams({other._duration, other._easeType, other._beforeAlignment, other._beforeScale, other._beforeAlpha,
               other._afterAlignment, other._afterScale, other._afterAlpha});
}

// The positions are taken from the view's size at this moment; a later change of size has no
// effect until the next Setup.
template <class Base>
void SimpleTransitionAnimation<Base>::Setup() {
    _beforePosition = SheetAlignmentExtensions::ToPosition(_beforeAlignment, *this->RectTransform());
    _afterPosition = SheetAlignmentExtensions::ToPosition(_afterAlignment, *this->RectTransform());
    _canvasGroup = SceneObjectExtensions::GetOrAddComponent<Engine::CanvasGroup>(FadedObject());
}

template <class Base>
void SimpleTransitionAnimation<Base>::SetTime(float time) {
    // With a delay of 0.1 and a duration of 0.3, time 0.05 gives 0, time 0.25 gives 0.5 and time
    // 0.4 gives 1. A duration of zero or less gives 1 at once, whatever the delay, which also
    // avoids a division by zero.
    const float progress = _duration <= 0 ? 1 : std::clamp((time - _delay) / _duration, 0.0f, 1.0f);
    const float eased = std::clamp(Easings::Interpolate(progress, _easeType), 0.0f, 1.0f);
    Engine::SceneObject& view = *this->RectTransform();
    view.Position = _beforePosition + (_afterPosition - _beforePosition) * eased;
    view.Scale = _beforeScale + (_afterScale - _beforeScale) * eased;
    // For example, from alpha 0.2 to 1 an eased value of 0.5 gives 0.6.
    _canvasGroup->Alpha = _beforeAlpha + (_afterAlpha - _beforeAlpha) * eased;
}

// The member bodies are visible only here, so a further base class needs its own line or its users
// will not link.
template class SimpleTransitionAnimation<TransitionAnimationObject>;
template class SimpleTransitionAnimation<TransitionAnimationBehaviour>;

std::shared_ptr<SimpleTransitionAnimationObject> SimpleTransitionAnimationObject::CreateInstance(
    const SimpleTransitionParams& params) {
    auto animation = std::make_shared<SimpleTransitionAnimationObject>();
    animation->SetParams(params);
    return animation;
}

// The copy has the settings but no view yet, so it must be set up before SetTime is called on it.
std::shared_ptr<TransitionAnimationObject> SimpleTransitionAnimationObject::Clone() const {
    auto copy = CreateInstance();
    copy->CopyParams(*this);
    return copy;
}

}  // namespace Orvane
