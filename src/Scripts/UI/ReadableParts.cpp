#include "Scripts/UI/ReadableParts.h"

#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Character/HealthBar.h"

#include <algorithm>
#include <limits>

namespace UI {

using Engine::Vec2;

namespace {

bool IsTowerBar(const Engine::SceneObject& object) {
    const auto* bar = object.GetComponentInParent<Character::HealthBar>();
    return bar && bar->IsAlwaysActive();
}

/// Less opaque, such as the shade behind a dialog, a cover only dims what it is drawn over, and that is still read.
constexpr float HIDING_OPACITY = 0.9f;
/// A part that shows clearly counts as this many that a dialog dims, so that what must hide something hides those.
constexpr int CLEAR_WEIGHT = 100;

}  // namespace

void ReadableParts::Collect(const Engine::SceneObject& placed, const Engine::SceneObject* pointedAt) {
    _parts.clear();
    _covers.clear();
    Engine::DrawOrder& order = _order;
    order.Collect(Engine::App().Scene().Roots(), Engine::App().Renderer().Camera);
    // Only what is drawn before the piece can be hidden by it. Whatever is drawn anywhere can cover a part.
    std::size_t piece = 0;
    while (piece < order.Count() && !order[piece].Drawable->Node().IsWithin(placed)) {
        ++piece;
    }
    for (std::size_t i = 0; i < order.Count(); ++i) {
        const Engine::Drawable* drawable = order[i].Drawable;
        const Engine::DrawState& state = order[i].State;
        const Engine::SceneObject& object = drawable->Node();
        // As for a real tap, what is wholly transparent takes none.
        if (state.IsUi && state.Alpha > 0 && state.BlocksTouches && drawable->IsTouchTarget() &&
            state.Transform.Determinant() != 0) {
            _covers.push_back(
                {&object, state.Transform.Inverse(), state.Rect, state.Clip, i, drawable->Color.A * state.Alpha});
        }
        // A text that is still fading in counts, as it is read a moment later.
        if (i >= piece) {
            continue;
        }
        const auto add = [&](const Engine::Rect& rect) {
            // What a mask cuts away, such as the rows scrolled out of a list, shows nothing.
            if (const Engine::Rect bounds = state.Transform.Bounds(rect); state.Clip.Contains(bounds.Center())) {
                _parts.push_back({state.Transform.Corners(rect), bounds, i});
            }
        };
        if (const auto* text = dynamic_cast<const Engine::Text*>(drawable); text && state.IsUi) {
            const Engine::TextLayout& layout = text->CurrentLayout();
            for (const auto& character : layout.Characters) {
                if (character.Code != ' ') {
                    add(layout.InkBox(character));
                }
            }
        } else if (const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(drawable);
                   sprite && !state.IsUi && IsTowerBar(object)) {
            add(sprite->Bounds());
        } else if (const auto* image = dynamic_cast<const Engine::Image*>(drawable);
                   image && pointedAt && !image->IsTouchTarget() && object.IsWithin(*pointedAt)) {
            add(state.Rect);
        }
    }
}

int ReadableParts::HiddenCount(std::span<const Vec2> outline) const {
    Engine::Rect bounds{outline.front(), outline.front()};
    for (const Vec2 point : outline) {
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    if (!Engine::Rect{Vec2{0}, Engine::CANVAS_SIZE}.Contains(bounds.Min) ||
        !Engine::Rect{Vec2{0}, Engine::CANVAS_SIZE}.Contains(bounds.Max)) {
        return std::numeric_limits<int>::max();
    }
    int hidden = 0;
    for (const Part& part : _parts) {
        if (part.Bounds.Overlaps(bounds) && Engine::ConvexOverlap(outline, part.Corners)) {
            const float cover = CoverOver(part);
            hidden += cover >= HIDING_OPACITY ? 0 : cover > 0 ? 1 : CLEAR_WEIGHT;
        }
    }
    return hidden;
}

float ReadableParts::CoverOver(const Part& part) const {
    const Vec2 center = part.Bounds.Center();
    float opacity = 0;
    for (const Cover& cover : _covers) {
        if (cover.Order > part.Order && cover.Contains(center)) {
            opacity = std::max(opacity, cover.Opacity);
        }
    }
    return opacity;
}

const Engine::SceneObject* ReadableParts::TakesTap(Vec2 point) const {
    // The covers are in the order of drawing.
    for (auto cover = _covers.rbegin(); cover != _covers.rend(); ++cover) {
        if (cover->Contains(point)) {
            return cover->Object;
        }
    }
    return nullptr;
}

}  // namespace UI
