#pragma once

#include "Engine/Ui/Control.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Utils {

/// What a ClickableText shows.
struct ClickableTextDescriptionMessage {
    int Id = 0;
    /// Each word that can be tapped stands in a colour tag.
    std::string Content;
    /// The id that a tap on each of those words hands back.
    std::map<std::string, int> TextClickableMapping;
};

/// A text whose coloured words are underlined and can be tapped. The text needs `raycast` on.
class ClickableText final : public Engine::Control {
public:
    using ClickAction = std::function<void(int messageId, int wordId)>;

    void Bind(Engine::Fields& fields) override;
    void InitData(ClickableTextDescriptionMessage message, ClickAction action);
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    /// The first and the last character, in the text's layout, of one straight piece of underline.
    struct UnderlineIndex {
        std::size_t StartIndex;
        std::size_t EndIndex;
    };

    void UpdateUnderlines();
    std::vector<UnderlineIndex> UnderlinePieces() const;
    Engine::SceneObject& TakeLine();

    Engine::Ref<Engine::Text> textTarget;

    std::vector<Engine::Ref<Engine::SceneObject>> _allLines;
    ClickableTextDescriptionMessage _message;
    ClickAction _onClickAction;
};

}  // namespace Utils
