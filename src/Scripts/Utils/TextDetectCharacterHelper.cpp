/*
 * Maps a point to the coloured word under it. The point is brought into the text's own space and
 * matched against the boxes of the laid-out characters, and the index of the character hit is then
 * looked up among the spans parsed from the raw markup.
 */
#include "Scripts/Utils/TextDetectCharacterHelper.h"

#include "Engine/Ui/Text.h"

namespace TextDetectCharacterHelper {

using Utils::LinkTagIndices;

namespace {
constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";
constexpr auto NOT_FOUND = std::string_view::npos;
}  // namespace

std::optional<std::string> FindLinkInTouchText(const Engine::Text& textTarget, Engine::Vec2 screenPoint) {
    const Engine::Vec2 local = textTarget.Node().WorldTransform().Inverse()(screenPoint);
    const Engine::TextLayout& layout = textTarget.CurrentLayout();
    for (const auto& character : layout.Characters) {
        const Engine::Vec2 offset = local - character.Position;
        // A character's box hangs down from its Position. The half-open ranges keep a point on the
        // edge between two adjoining characters from matching both.
        if (offset.y < 0 && offset.y >= -layout.FontSize && offset.x >= 0 && offset.x < character.Width) {
            return IsIndexInsideLinkTag(static_cast<int>(character.Index), ExtractLinkTagIndices(textTarget.Value()));
        }
    }
    return std::nullopt;
}

std::vector<LinkTagIndices> ExtractLinkTagIndices(std::string_view input) {
    std::vector<LinkTagIndices> spans;
    for (std::size_t start = input.find(OPENING); start != NOT_FOUND;) {
        const std::size_t closing = input.find(CLOSING, start);
        if (closing == NOT_FOUND) {
            break;
        }
        // For "<color=red>Hi</color>" the word starts at 11, closing is 13 and EndIndex becomes
        // 20. An opening tag without its own '>' finds the one in the closing tag, and the cap at
        // closing then yields an empty word.
        const std::size_t word = std::min(input.find('>', start) + 1, closing);
        const std::size_t end = closing + CLOSING.size();
        spans.push_back(
            {static_cast<int>(start), static_cast<int>(end) - 1, std::string{input.substr(word, closing - word)}});
        start = input.find(OPENING, end);
    }
    return spans;
}

std::string ExtractContentBetweenLinkTags(std::string_view input) {
    const auto spans = ExtractLinkTagIndices(input);
    return spans.empty() ? std::string{input} : spans.front().Context;
}

std::optional<std::string> IsIndexInsideLinkTag(int index, const std::vector<LinkTagIndices>& spans) {
    for (const LinkTagIndices& span : spans) {
        if (span.StartIndex <= index && index <= span.EndIndex) {
            return span.Context;
        }
    }
    return std::nullopt;
}

std::vector<LinkTagIndices> GetLinkPosition(std::string_view input, const std::vector<std::string>& words) {
    std::vector<LinkTagIndices> spans;
    for (const std::string& word : words) {
        const std::size_t found = input.find(word);
        // For an absent "abc" the span is -1 to 2, so callers must test StartIndex, not EndIndex.
        const int start = found == NOT_FOUND ? -1 : static_cast<int>(found);
        spans.push_back({start, start + static_cast<int>(word.size()), word});
    }
    return spans;
}

}  // namespace TextDetectCharacterHelper
