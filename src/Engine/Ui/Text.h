#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/TextLayout.h"

#include <string>

namespace Engine {

/// A text in its object's rectangle, on the canvas or in the world. It shrinks to fit, and wraps when told to.
class Text final : public WorldDrawable {
public:
    /// Which sides of the rectangle follow the text, rather than the text following them.
    enum class Fit { none, width, height };

    void Bind(Fields& fields) override;
    void Draw(Painter& painter, const DrawState& state) const override;
    bool IsTouchTarget() const override { return RaycastTarget; }

    const std::string& Value() const { return _text; }
    void SetText(std::string text);
    /// The layout in the object's own space.
    const TextLayout& CurrentLayout() const { return LayoutIn(Node().LocalRect()); }
    /// Whether another text would fit in this one's place, shrunk no further than this one may be.
    bool Fits(std::string_view text) const;

    TextLayout::Style Style{.FontSize = 40, .MinFontSize = 24};
    bool Outlined = true;
    Engine::Color OutlineColor{0.169f, 0.129f, 0.251f};
    bool RaycastTarget = false;
    /// The characters from this byte of the text on keep their place but are not drawn, such as the caret of an input
    /// between its blinks.
    std::size_t HiddenFrom = std::string::npos;

private:
    void OnCreate() override;
    void Layout() override;
    const TextLayout& LayoutIn(Rect rect) const;
    /// Whether every glyph that the layout shows at that size is on the pages; those that are not are asked for.
    bool IsWhole(Painter& painter, const TextLayout& layout, int pixels, int outline) const;
    /// Unless `whole`, only what is still on its way is drawn, which is to say counted as missing.
    void DrawGlyphs(Painter& painter, const DrawState& state, const TextLayout& layout, int pixels, int outline,
                    bool whole) const;

    std::string _text;
    /// A key of the string tables, looked up when the text is created.
    std::string _key;
    Fit _fit = Fit::none;

    mutable TextLayout _layout;
    mutable TextLayout::Style _layoutStyle;
    mutable Rect _layoutRect;
    mutable bool _stale = true;
    /// Goes up with every new layout.
    mutable int _layoutVersion = 0;
    /// The layout that was last drawn whole, and its size in pixels, which stand in while the glyphs of a changed text
    /// are on their way.
    mutable TextLayout _whole;
    mutable int _wholePixels = 0;
    mutable int _wholeVersion = -1;
};

}  // namespace Engine
