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
    const Engine::Vec2 clear = ClearPlace(stand);
    Node().Position = {clear.x, clear.y - rise};
    Engine::Tweens::PositionY(Node(), clear.y, seconds).OnComplete(this, [this] {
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
        Node().Position = ClearPlace(_stand);
    }
}

Engine::Vec2 ToastElement::ClearPlace(float stand) {
    // Heights are tried ever further from the default one, above and below in turn, until the toast would leave the
    // canvas on both sides. Only where every height of the middle hides something, as over a dialog that fills it, are
    // the columns beside it tried in the same way, ever further to either side, two steps apart, for time.
    constexpr float STEP = 40;
    // 0, then one step up, one down, two up and so on.
    const auto away = [](int step) {
        return STEP * static_cast<float>((step + 1) / 2) * (step % 2 == 0 ? -1.0f : 1.0f);
    };
    Engine::SceneObject& toast = Node();
    const Engine::Placement before = toast;
    toast.Scale = Engine::Vec2{1};
    std::optional<std::pair<int, Engine::Vec2>> best;
    for (int column = 0; column < static_cast<int>(Engine::CANVAS_SIZE.x / STEP / 2) && (!best || best->first > 0);
         ++column) {
        toast.Position.x = 2 * away(column);
        for (int step = 0; step < 2 * static_cast<int>(Engine::CANVAS_SIZE.y / STEP); ++step) {
            toast.Position.y = stand + away(step);
            const int hidden = _readable.HiddenCount(toast.WorldTransform().Corners(toast.LocalRect()));
            if (!best || hidden < best->first) {
                best = {hidden, toast.Position};
            }
            if (best->first == 0) {
                break;
            }
        }
    }
    static_cast<Engine::Placement&>(toast) = before;
    _hidden = best->first;
    return best->second;
}

}  // namespace UI
