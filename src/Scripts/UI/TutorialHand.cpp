#include "Scripts/UI/TutorialHand.h"

#include "Engine/Application.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Wobble.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <tuple>

namespace UI {
namespace {

/// The outline of the glove's ink, as fractions of its picture, in turn.
constexpr std::array<Engine::Vec2, 8> GLOVE{{{0.08f, 0.85f},
                                             {0.11f, 0.45f},
                                             {0.18f, 0.41f},
                                             {0.52f, 0.22f},
                                             {0.84f, 0.43f},
                                             {0.68f, 0.79f},
                                             {0.16f, 0.90f},
                                             {0.11f, 0.89f}}};

/// How far from the finger tip another control may begin, in canvas units.
constexpr float CLEARANCE = 28;

/// Moments of the swing at which the glove is looked at, close enough that no character slips between them.
constexpr std::array SWING{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

/// Across and up a target, the places where the finger tip may rest.
constexpr std::array FRACTIONS{0.04f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.96f};

/// Where on its target the finger tip may rest, nearest its centre first. The spots along its edges let the glove
/// hang clear of a small button's label.
std::vector<Engine::Vec2> Spots(const Engine::Rect& target) {
    std::vector<Engine::Vec2> spots;
    for (const float x : FRACTIONS) {
        for (const float y : FRACTIONS) {
            spots.push_back(target.At({x, y}));
        }
    }
    std::sort(spots.begin(), spots.end(), [&](Engine::Vec2 a, Engine::Vec2 b) {
        return std::tuple{glm::distance(a, target.Center()), a.y, a.x} <
               std::tuple{glm::distance(b, target.Center()), b.y, b.x};
    });
    return spots;
}

}  // namespace

void TutorialHand::Bind(Engine::Fields& fields) {
    fields.Add("leftDown", leftDown);
    fields.Add("rightDown", rightDown);
    fields.Add("leftUp", leftUp);
    fields.Add("rightUp", rightUp);
}

void TutorialHand::InitData(TutorialHandDirection direction) {
    using enum TutorialHandDirection;
    leftDown->SetActive(direction != right_down && direction != left_up && direction != right_up);
    rightDown->SetActive(direction == right_down);
    leftUp->SetActive(direction == left_up);
    rightUp->SetActive(direction == right_up);
}

void TutorialHand::PointAt(const Engine::SceneObject& target, TutorialHandDirection direction) {
    // In a view that has only just been made, the target is not in its place yet.
    Node().Parent()->RebuildLayout();
    Node().SetActive(true);
    _target = &target;
    _direction = direction;
    _readable.Collect(Node(), &target);
    SetCovered(IsTargetBehindCover());
    Place();
}

void TutorialHand::Layout() {
    // Views that open or change after the hand has come, or while it was away with its view, may bring texts under
    // it, or cover its target.
    if (!_target || !_target->IsActiveInHierarchy()) {
        return;
    }
    _readable.Collect(Node(), _target.Get());
    if (const bool covered = IsTargetBehindCover(); covered != _covered) {
        SetCovered(covered);
        if (!covered) {
            Place();
        }
        return;
    }
    // Only something newly hidden sends it looking again: where nowhere is clear, it has already found the best.
    if (!_covered && HiddenInSwing() > _hidden) {
        Place();
    }
}

bool TutorialHand::IsTargetBehindCover() const {
    const Engine::Rect target = _target->WorldRect();
    const Orvane::View* view = _target->GetComponentInParent<Orvane::View>();
    const auto reaches = [&](Engine::Vec2 spot) {
        const Engine::SceneObject* taker = _readable.TakesTap(spot);
        return !taker || taker->GetComponentInParent<Orvane::View>() == view;
    };
    if (reaches(target.Center())) {
        return false;
    }
    for (const float x : FRACTIONS) {
        for (const float y : FRACTIONS) {
            if (reaches(target.At({x, y}))) {
                return false;
            }
        }
    }
    return true;
}

void TutorialHand::SetCovered(bool covered) {
    _covered = covered;
    if (!_group) {
        _group = Node().GetComponent<Engine::CanvasGroup>();
    }
    if (!_group && covered) {
        _group = &Node().AddComponent<Engine::CanvasGroup>();
    }
    if (_group) {
        // Transparent, so that it comes back where it was once the cover has gone, and with its art ready by then.
        _group->Alpha = covered ? 0 : 1;
    }
    if (covered) {
        Engine::App().Renderer().Prepare(Node());
    }
}

void TutorialHand::Place() {
    using enum TutorialHandDirection;
    // The finger tip rests on the spot of the target nearest its centre from which the glove hides nothing that the
    // player reads: neither the target's own label and icon nor the texts around it. The direction asked for comes
    // first; the others serve where it would hide something wherever the finger rests.
    struct Pose {
        int Hidden;
        TutorialHandDirection Direction;
        Engine::Vec2 Tip;
    };
    // A finger where another control is drawn over the target, or right beside another, seems to point at that one.
    std::vector<Engine::Vec2> spots = Spots(_target->WorldRect());
    const auto clear = [&](Engine::Vec2 spot) { return IsClearlyOnTarget(spot); };
    if (std::ranges::any_of(spots, clear)) {
        std::erase_if(spots, std::not_fn(clear));
    }
    std::optional<Pose> best;
    for (const TutorialHandDirection pose : {_direction, left_up, right_up, left_down, right_down}) {
        InitData(pose);
        for (const Engine::Vec2 spot : spots) {
            Node().SetWorldPosition(spot);
            if (const int hidden = HiddenInSwing(); !best || hidden < best->Hidden) {
                best = {hidden, pose, spot};
            }
            if (best->Hidden == 0) {
                _hidden = 0;
                return;
            }
        }
    }
    InitData(best->Direction);
    Node().SetWorldPosition(best->Tip);
    _hidden = best->Hidden;
}

bool TutorialHand::IsClearlyOnTarget(Engine::Vec2 spot) const {
    if (const Engine::SceneObject* taker = _readable.TakesTap(spot); !taker || !taker->IsWithin(*_target)) {
        return false;
    }
    for (const Engine::Vec2 step : {Engine::Vec2{1, 0}, Engine::Vec2{-1, 0}, Engine::Vec2{0, 1}, Engine::Vec2{0, -1}}) {
        const Engine::SceneObject* near = _readable.TakesTap(spot + step * CLEARANCE);
        if (near && !near->IsWithin(*_target) && near->GetComponentInParent<Engine::Control>()) {
            return false;
        }
    }
    return true;
}

int TutorialHand::HiddenInSwing() const {
    const Engine::SceneObject& glove = Node().GetComponentInChildren<Engine::Image>()->Node();
    const Engine::Wobble* wobble = glove.GetComponent<Engine::Wobble>();
    const Engine::Affine parent = glove.Parent()->WorldTransform();
    const std::array now = Ink();
    int hidden = 0;
    for (const float swing : SWING) {
        const Engine::Vec2 shift =
            wobble ? parent.Direction(wobble->Move() * swing - wobble->Displacement()) : Engine::Vec2{0};
        std::array ink = now;
        for (Engine::Vec2& point : ink) {
            point += shift;
        }
        hidden = std::max(hidden, _readable.HiddenCount(ink));
    }
    return hidden;
}

std::array<Engine::Vec2, 8> TutorialHand::Ink() const {
    const Engine::SceneObject& glove = Node().GetComponentInChildren<Engine::Image>()->Node();
    const Engine::Affine toCanvas = glove.WorldTransform();
    const Engine::Rect picture = glove.LocalRect();
    std::array<Engine::Vec2, GLOVE.size()> ink;
    std::ranges::transform(GLOVE, ink.begin(), [&](Engine::Vec2 fraction) { return toCanvas(picture.At(fraction)); });
    return ink;
}

Engine::Vec2 TutorialHand::Tip() const {
    // The glove's pivot is its finger tip.
    const Engine::SceneObject& glove = Node().GetComponentInChildren<Engine::Image>()->Node();
    const Engine::Wobble* wobble = glove.GetComponent<Engine::Wobble>();
    const Engine::Vec2 swing =
        wobble ? glove.Parent()->WorldTransform().Direction(wobble->Displacement()) : Engine::Vec2{0};
    return glove.WorldPosition() - swing;
}

void TutorialHand::Hide() {
    if (!_target && !_isWaiting && !Node().IsActiveSelf()) {
        return;
    }
    if (std::exchange(_isWaiting, false)) {
        std::exchange(_pending, {}).Cancel();
    }
    _target = {};
    Node().SetActive(false);
}

}  // namespace UI
