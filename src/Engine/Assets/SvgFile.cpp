#include "Engine/Assets/SvgFile.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

namespace Engine {
namespace {

constexpr std::array SHAPES{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};

bool MayGiveStroke(pugi::xml_node node) {
    return node.attribute("stroke") || node.attribute("class") || node.attribute("style");
}

/// Whether an element that uses others, or one of its ancestors, could give what it uses a stroke.
bool UsesMayGiveStroke(pugi::xml_node root) {
    return root.find_node([](pugi::xml_node node) {
        if (std::string_view{node.name()} != "use") {
            return false;
        }
        for (pugi::xml_node at = node; at.type() == pugi::node_element; at = at.parent()) {
            if (MayGiveStroke(at)) {
                return true;
            }
        }
        return false;
    });
}

/// Whether an ancestor, or a style, could give the shape a stroke. Where a use gives one, so can whatever it may use:
/// what has a name of its own, or lies inside it, and definitions.
bool MayInheritStroke(pugi::xml_node shape, bool usesMayGiveStroke) {
    for (pugi::xml_node at = shape; at.type() == pugi::node_element; at = at.parent()) {
        const std::string_view name = at.name();
        if ((at != shape && MayGiveStroke(at)) ||
            (usesMayGiveStroke && (at.attribute("id") || name == "defs" || name == "symbol"))) {
            return true;
        }
    }
    return false;
}

/// A shape that paints only its fill or only its stroke looks the same with its opacity moved into that paint's, and
/// the rasteriser then draws it straight onto the picture rather than through a layer of the picture's whole size,
/// which costs several times the shape itself.
void FoldOpacityIntoPaint(pugi::xml_node shape, bool usesMayGiveStroke) {
    const pugi::xml_attribute opacity = shape.attribute("opacity");
    if (!opacity || shape.attribute("class") || shape.attribute("style") || shape.attribute("marker-start") ||
        shape.attribute("marker-mid") || shape.attribute("marker-end")) {
        return;
    }
    const auto none = [&shape](const char* paint) {
        return std::string_view{shape.attribute(paint).value()} == "none";
    };
    const char* paint = nullptr;
    if (none("fill")) {
        paint = "stroke-opacity";
    } else if (none("stroke") || (!shape.attribute("stroke") && !MayInheritStroke(shape, usesMayGiveStroke))) {
        paint = "fill-opacity";
    } else {
        return;
    }
    const auto alone = ParseFloats(opacity.value(), 1);
    pugi::xml_attribute own = shape.attribute(paint);
    const auto before = own ? ParseFloats(own.value(), 1) : std::optional{std::vector{1.0f}};
    if (!alone || !before) {
        return;
    }
    if (!own) {
        own = shape.append_attribute(paint);
    }
    own.set_value(
        fmt::format("{}", std::clamp((*alone)[0], 0.0f, 1.0f) * std::clamp((*before)[0], 0.0f, 1.0f)).c_str());
    shape.remove_attribute(opacity);
}

void FoldOpacitiesIntoPaints(pugi::xml_node node, bool usesMayGiveStroke) {
    for (const pugi::xml_node child : node.children()) {
        if (std::ranges::find(SHAPES, std::string_view{child.name()}) != SHAPES.end()) {
            FoldOpacityIntoPaint(child, usesMayGiveStroke);
        } else {
            FoldOpacitiesIntoPaints(child, usesMayGiveStroke);
        }
    }
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& file) : XmlFile(file) {
    // Pictures are rasterised on several threads at once, and text would draw through the font machinery, which is
    // not made for that.
    if (const pugi::xml_node text =
            Root().find_node([](pugi::xml_node node) { return std::string_view{node.name()} == "text"; })) {
        Fail(text, "holds text, which a picture may not: draw the letters as paths");
    }
    // A style sheet of the file's own could stroke any shape; a skin's colours only the classes that it names.
    if (!Root().find_node([](pugi::xml_node node) { return std::string_view{node.name()} == "style"; })) {
        FoldOpacitiesIntoPaints(Root(), UsesMayGiveStroke(Root()));
    }
    for (const char* name : {"defs", "style"}) {
        for (const pugi::xml_node node : Root().children(name)) {
            _shared += Markup(node);
        }
    }
}

std::vector<float> SvgFile::Numbers(pugi::xml_node node, const char* attribute, std::size_t count) const {
    auto numbers = ParseFloats(node.attribute(attribute).value(), count);
    if (!numbers) {
        Fail(node, fmt::format("{} needs {} numbers", attribute, count));
    }
    return *std::move(numbers);
}

Vec2 SvgFile::Point(pugi::xml_node node, const char* attribute) const {
    const auto numbers = Numbers(node, attribute, 2);
    return {numbers[0], numbers[1]};
}

Rect SvgFile::Box(pugi::xml_node node, const char* attribute) const {
    const auto n = Numbers(node, attribute, 4);
    if (n[2] <= 0 || n[3] <= 0) {
        Fail(node, fmt::format("{} is empty", attribute));
    }
    return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

std::string SvgFile::Markup(pugi::xml_node node, bool keepTransform) {
    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_copy(node);
    if (!keepTransform) {
        copy.remove_attribute("transform");
    }
    std::ostringstream text;
    copy.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::string SvgFile::Document(const Rect& box, std::string_view markup, std::string_view styleSheet) const {
    // Whatever else the root says (a shared stroke, say) holds for the extract too.
    std::string inherited;
    for (const pugi::xml_attribute attribute : Root().attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("stroke") || name.starts_with("fill") || name == "color") {
            inherited += fmt::format(" {}=\"{}\"", name, attribute.value());
        }
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(preserveAspectRatio="none" viewBox="{} {} {} {}"{}><style>{}</style>{}{}</svg>)",
                       box.Min.x, box.Min.y, box.Size().x, box.Size().y, inherited, styleSheet, _shared, markup);
}

}  // namespace Engine
