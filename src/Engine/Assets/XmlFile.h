#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// A parsed XML file that can say on which line an element stands.
class XmlFile {
public:
    /// Throws ContentError when the file is not well formed.
    explicit XmlFile(const std::filesystem::path& file);

    pugi::xml_node Root() const { return _document.document_element(); }
    /// The file's name, as "file.xml".
    const std::string& Name() const { return _name; }
    /// "file.xml:12"
    std::string Place(pugi::xml_node node) const { return PlaceAt(node.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;

private:
    std::string PlaceAt(std::ptrdiff_t offset) const;

    std::string _name;
    std::string _text;
    pugi::xml_document _document;
};

}  // namespace Engine
