#include "Engine/Assets/SvgFile.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

#include <sstream>

namespace Engine {

SvgFile::SvgFile(const std::filesystem::path& file) : XmlFile(file) {
    // Pictures are rasterised on several threads at once, and text would draw through the font machinery, which is
    // not made for that.
    if (const pugi::xml_node text =
            Root().find_node([](pugi::xml_node node) { return std::string_view{node.name()} == "text"; })) {
        Fail(text, "holds text, which a picture may not: draw the letters as paths");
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
