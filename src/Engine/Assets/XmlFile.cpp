/*
 * Parses an XML file and turns byte offsets into line numbers for error messages.
 */
#include "Engine/Assets/XmlFile.h"

#include "Engine/Assets/AssetStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

XmlFile::XmlFile(const std::filesystem::path& file) : _name(file.filename().string()), _text(ReadFile(file)) {
    // load_buffer works on a copy, so _text stays unchanged for counting lines.
    if (const auto result = _document.load_buffer(_text.data(), _text.size()); !result) {
        throw ContentError(PlaceAt(result.offset), result.description());
    }
}

void XmlFile::Fail(pugi::xml_node node, std::string_view problem) const {
    throw ContentError(Place(node), problem);
}

std::string XmlFile::PlaceAt(std::ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return fmt::format("{}:{}", _name, 1 + std::count(_text.begin(), end, '\n'));
}

}  // namespace Engine
