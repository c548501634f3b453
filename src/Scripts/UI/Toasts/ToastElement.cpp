#include "Scripts/UI/Toasts/ToastElement.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/UI/ReadableParts.h"

#include <optional>
#include <utility>

namespace UI {

void ToastElement::Rise(float stand, float rise, float seconds) {
    _stand = stand;
    _isStanding = false;
    _readable.Collect(Node());
    const float clear = ClearHeight(stand);
    Node().Position.y = clear - rise;
    Engine::Tweens::PositionY(Node(), clear, seconds).OnComplete(this, [this] {
        _isStanding = true;
        OnStand();
    });
}

void ToastElement::Layout() {
    // A dialog that opens or closes, or a screen that comes, after the toast may bring texts under it. The toast steps
    // aside at once rather than slide over them. Only something newly hidden sends it looking again: where no height
    // is clear, it has already found the best.
    if (!_isStanding) {
        return;
    }
    _readable.Collect(Node());
    if (_readable.HiddenCount(Node().WorldTransform().Corners(Node().LocalRect())) > _hidden) {
        Node().Position.y = ClearHeight(_stand);
    }
}

float ToastElement::ClearHeight(float stand) {
    // Heights are tried ever further from the default one, above and below in turn, until the toast would leave the
    // canvas on both sides.
    constexpr float STEP = 40;
    Engine::SceneObject& toast = Node();
    const Engine::Placement before = toast;
    toast.Scale = Engine::Vec2{1};
    std::optional<std::pair<int, float>> best;
    for (int step = 0; step < 2 * static_cast<int>(Engine::CANVAS_SIZE.y / STEP); ++step) {
        toast.Position.y = stand + STEP * static_cast<float>((step + 1) / 2) * (step % 2 == 0 ? -1.0f : 1.0f);
        const int hidden = _readable.HiddenCount(toast.WorldTransform().Corners(toast.LocalRect()));
        if (!best || hidden < best->first) {
            best = {hidden, toast.Position.y};
        }
        if (best->first == 0) {
            break;
        }
    }
    static_cast<Engine::Placement&>(toast) = before;
    _hidden = best->first;
    return best->second;
}

}  // namespace UI
