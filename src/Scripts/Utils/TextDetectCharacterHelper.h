#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Text;
}

namespace Utils {

/// Where a word stands in a text, as byte offsets with the tags counted.
struct LinkTagIndices {
    int StartIndex = 0;
    int EndIndex = 0;
    /// The word.
    std::string Context;

    bool operator==(const LinkTagIndices&) const = default;
};

}  // namespace Utils

/// Finds the links of a text: its words in colour tags.
namespace TextDetectCharacterHelper {

/// The word of the link under a point of the canvas.
std::optional<std::string> FindLinkInTouchText(const Engine::Text& textTarget, Engine::Vec2 screenPoint);
/// Each link from the first character of its opening tag to the last of its closing one.
std::vector<Utils::LinkTagIndices> ExtractLinkTagIndices(std::string_view input);
/// The word of the first link, or all of `input` when it has none.
std::string ExtractContentBetweenLinkTags(std::string_view input);
std::optional<std::string> IsIndexInsideLinkTag(int index, const std::vector<Utils::LinkTagIndices>& spans);
/// The first occurrence of each word, with EndIndex just past it. One that is absent starts at -1.
std::vector<Utils::LinkTagIndices> GetLinkPosition(std::string_view input, const std::vector<std::string>& words);

}  // namespace TextDetectCharacterHelper
