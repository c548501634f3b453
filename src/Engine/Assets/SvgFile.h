#pragma once

#include "Engine/Assets/XmlFile.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// An SVG whose top-level groups are pictures of their own: the sprites of an atlas or the parts of a figure.
class SvgFile : public XmlFile {
public:
    explicit SvgFile(const std::filesystem::path& file);

    /// Exactly `count` numbers from an attribute.
    std::vector<float> Numbers(pugi::xml_node node, const char* attribute, std::size_t count) const;
    Vec2 Point(pugi::xml_node node, const char* attribute) const;
    /// An attribute of the form "x y width height".
    Rect Box(pugi::xml_node node, const char* attribute) const;

    static std::string Markup(pugi::xml_node node, bool keepTransform = true);
    /// A document that shows `box` of `markup`, with this file's definitions and styles.
    std::string Document(const Rect& box, std::string_view markup, std::string_view styleSheet = {}) const;

private:
    std::string _shared;
};

}  // namespace Engine
