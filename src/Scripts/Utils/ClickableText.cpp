/*
 * Shows a text in which some words can be tapped, and underlines them. InitData sets the text and
 * schedules UpdateUnderlines, which gets character ranges from UnderlinePieces and puts one line
 * object under each. A click finds the touched word and hands the message's id and the word's
 * mapped id to the stored action. The line objects are kept in _allLines and reused from one
 * message to the next.
 */
#include "Scripts/Utils/ClickableText.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Utils/Extension.h"
#include "Scripts/Utils/TextDetectCharacterHelper.h"

namespace Utils {
namespace {
constexpr Engine::Color UNDERLINE_COLOR{1, 235 / 255.0f, 4 / 255.0f};
/// Long enough for the view around the text to have been laid out.
constexpr int UNDERLINE_DELAY_FRAMES = 2;
}  // namespace

void ClickableText::Bind(Engine::Fields& fields) {
    Control::Bind(fields);
    fields.Add("textTarget", textTarget);
}

void ClickableText::InitData(ClickableTextDescriptionMessage message, ClickAction action) {
    _message = std::move(message);
    _onClickAction = std::move(action);
    textTarget->SetText(_message.Content);
    Extension::StartDelayMethodByFrame(*this, UNDERLINE_DELAY_FRAMES, [this] { UpdateUnderlines(); }).Forget();
}

void ClickableText::OnPointerClick(const Engine::PointerEvent& event) {
    if (!textTarget || !_onClickAction) {
        return;
    }
    const auto word = TextDetectCharacterHelper::FindLinkInTouchText(*textTarget, event.PressPosition);
    // A word that is not in the mapping is ignored, which also keeps at() below from throwing.
    if (word && _message.TextClickableMapping.contains(*word)) {
        // The action may show another message, and so replace itself.
        const ClickAction action = _onClickAction;
        action(_message.Id, _message.TextClickableMapping.at(*word));
    }
}

void ClickableText::UpdateUnderlines() {
    // Switching a line off returns it to the pool, since TakeLine treats inactive lines as free.
    for (const auto& line : _allLines) {
        line->SetActive(false);
    }
    const Engine::TextLayout& layout = textTarget->CurrentLayout();
    for (const UnderlineIndex piece : UnderlinePieces()) {
        // The first line's height serves for all pieces. It is read inside the loop because a
        // piece implies that the layout has characters, while an empty text never gets here.
        const float lineHeight = layout.Lines.front().Height;
        const Engine::Vec2 start = layout.Characters[piece.StartIndex].Position;
        const auto& last = layout.Characters[piece.EndIndex];
        // Measured from the left of the first character to the right edge of the last: a start at
        // 10 and a last character at 50 that is 8 wide give 48.
        const float width = last.Position.x + last.Width - start.x;

        Engine::SceneObject& line = TakeLine();
        line.SizeDelta = {width, lineHeight / 10};
        // The point is the middle of the piece in x and one line height down in y, turned from the
        // text's space into world space.
        line.SetWorldPosition(textTarget->Node().WorldTransform()(start + Engine::Vec2{width / 2, -lineHeight}));
    }
}

// Splits each linked word into one piece per line of text it covers. A span's bounds are positions
// in the source string, with the end excluded, while a piece holds indices into the laid-out
// characters, with the end included.
std::vector<ClickableText::UnderlineIndex> ClickableText::UnderlinePieces() const {
    std::vector<std::string> words;
    for (const auto& [word, id] : _message.TextClickableMapping) {
        words.push_back(word);
    }
    const auto& characters = textTarget->CurrentLayout().Characters;
    std::vector<UnderlineIndex> pieces;
    for (const LinkTagIndices& span : TextDetectCharacterHelper::GetLinkPosition(textTarget->Value(), words)) {
        const std::size_t earlierPieces = pieces.size();
        // A span with a negative start yields no piece.
        for (std::size_t i = 0; i < characters.size() && span.StartIndex >= 0; ++i) {
            if (const int index = static_cast<int>(characters[i].Index);
                index < span.StartIndex || index >= span.EndIndex) {
                continue;
            }
            // The piece grows while the character stands at the same height as the one before it.
            // If characters 7 and 8 are on one line and 9 on the next, the pieces are {7, 8} and
            // {9, 9}. An earlier piece of this span guarantees that i - 1 exists.
            if (pieces.size() > earlierPieces && characters[i].Position.y == characters[i - 1].Position.y) {
                pieces.back().EndIndex = i;
            } else {
                pieces.push_back({i, i});
            }
        }
    }
    return pieces;
}

Engine::SceneObject& ClickableText::TakeLine() {
    for (const auto& line : _allLines) {
        if (!line->IsActiveSelf()) {
            // Activated at once, so that the next call does not hand out the same line again.
            line->SetActive(true);
            return *line;
        }
    }
    Engine::SceneObject& line = Engine::App().Scene().Create("underline", &Node());
    auto& image = line.AddComponent<Engine::Image>();
    image.Solid = true;
    image.Color = UNDERLINE_COLOR;
    // The line must not take the taps meant for the text.
    image.RaycastTarget = false;
    _allLines.emplace_back(line);
    return line;
}

}  // namespace Utils
