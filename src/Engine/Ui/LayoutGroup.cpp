/*
 * Arranges active children in a row, a column or a grid. A layout first settles the children,
 * since their sizes feed the sum, then measures the whole block, lets PlaceBlock fit the object
 * and align the block, and hands out top-left corners through Put. Corners advance rightwards and
 * downwards, while y points up.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {

void LayoutGroup::Bind(Fields& fields) {
    fields.Add("spacing", Spacing);
    fields.Add("padding", Padding);
    fields.Add("align", Align);
    fields.Add("fit", FitContent);
}

void LayoutGroup::SettleChildren() const {
    for (SceneObject* child : Node().Children()) {
        if (child->IsActiveSelf()) {
            child->RunLayout();
        }
    }
}

Vec2 LayoutGroup::PlaceBlock(Vec2 size, int fitAxis) const {
    const Vec2 low{Padding.x, Padding.w};
    const Vec2 high{Padding.z, Padding.y};
    if (FitContent) {
        // Has to happen before LocalRect is read, so that the block is aligned within the new
        // size.
        Node().SizeDelta[fitAxis] += (size + low + high - Node().Size())[fitAxis];
    }
    const Rect rect = Node().LocalRect();
    return rect.Min + low + (rect.Size() - low - high - size) * Align + Vec2{0, size.y};
}

void LayoutGroup::Put(SceneObject& child, Vec2 topLeft) {
    const Rect rect = child.LocalRect();
    // Allows for where the child's origin lies in its rectangle: one from (-50, -20) to (50, 20)
    // with its corner put at (0, 0) gets the position (50, -20).
    child.SetLocalPosition(topLeft - Vec2{rect.Min.x, rect.Max.y});
}

void LayoutGroup::Stack(int axis) const {
    SettleChildren();
    const int across = 1 - axis;
    Vec2 block{0};
    for (const SceneObject* child : Node().Children()) {
        if (child->IsActiveSelf()) {
            block[axis] += child->Size()[axis] + Spacing[axis];
            block[across] = std::max(block[across], child->Size()[across]);
        }
    }
    // Takes off the gap after the last child: three of 100 with a spacing of 10 add up to 330 and
    // become 320. Without children, the block stays at zero or above.
    block[axis] = std::max(block[axis] - Spacing[axis], 0.0f);

    const Vec2 flow{1, -1};
    Vec2 pen = PlaceBlock(block, axis);
    for (SceneObject* child : Node().Children()) {
        if (child->IsActiveSelf()) {
            const Vec2 size = child->Size();
            Vec2 corner = pen;
            // Align.y counts from the bottom but the pen starts at the top, so it is turned round:
            // in a row 100 high, a child of 60 at 0.5 moves down by 20.
            corner[across] += flow[across] * (block - size)[across] * (across == 0 ? Align.x : 1 - Align.y);
            Put(*child, corner);
            pen[axis] += flow[axis] * (size + Spacing)[axis];
        }
    }
}

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Add("columns", Columns);
    fields.Add("centerRows", CenterRows);
}

void GridLayout::Layout() {
    SettleChildren();
    const auto& children = Node().Children();
    const auto first = std::ranges::find_if(children, &SceneObject::IsActiveSelf);
    const int count = static_cast<int>(std::ranges::count_if(children, &SceneObject::IsActiveSelf));
    const int columns = std::max(Columns, 1);
    const Vec2 pitch = (first == children.end() ? Vec2{0} : (*first)->Size()) + Spacing;
    const Vec2 corner = PlaceBlock(glm::max(pitch * Vec2{columns, (count + columns - 1) / columns} - Spacing, 0.0f), 1);

    int index = 0;
    for (SceneObject* child : children) {
        if (child->IsActiveSelf()) {
            const int row = index / columns;
            // With 4 columns and 6 children, the second row lacks 2 cells and moves right by one
            // pitch.
            const int missing = CenterRows ? std::max((row + 1) * columns - count, 0) : 0;
            Put(*child,
                corner + pitch * Vec2{static_cast<float>(index % columns) + static_cast<float>(missing) / 2, -row});
            ++index;
        }
    }
}

}  // namespace Engine
