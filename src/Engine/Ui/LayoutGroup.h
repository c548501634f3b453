#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Places the active children of its object every frame. They keep their own sizes.
class LayoutGroup : public Component {
public:
    void Bind(Fields& fields) override;

    Vec2 Spacing{0};
    /// Left, top, right, bottom.
    Vec4 Padding{0};
    /// Where the children gather when there is room to spare: 0 is left or bottom, 1 is right or top.
    Vec2 Align{0.5f};
    /// Whether the object grows and shrinks with its children: a row in width, the others in height.
    bool FitContent = false;

protected:
    /// Lays out the children themselves, whose sizes the group depends on.
    void SettleChildren() const;
    /// The top-left corner of a block of that size, after fitting the object to it on `fitAxis`.
    Vec2 PlaceBlock(Vec2 size, int fitAxis) const;
    static void Put(SceneObject& child, Vec2 topLeft);
    void Stack(int axis) const;
};

/// From left to right.
class RowLayout final : public LayoutGroup {
private:
    void Layout() override { Stack(0); }
};

/// From top to bottom.
class ColumnLayout final : public LayoutGroup {
private:
    void Layout() override { Stack(1); }
};

/// Row after row of cells as large as the first child.
class GridLayout final : public LayoutGroup {
public:
    void Bind(Fields& fields) override;

    int Columns = 4;
    /// Centres a row that is not full.
    bool CenterRows = false;

private:
    void Layout() override;
};

}  // namespace Engine
