/*
 * Connects the set button to the action that each concrete panel supplies, and gives panels a
 * shared way to read a bounded whole number, with a toast on refusal.
 */
#include "Scripts/Cheat/CheatPanel.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace Cheat {

void CheatPanel::Bind(Engine::Fields& fields) {
    fields.Add("setBtn", setBtn);
}

void CheatPanel::OnCreate() {
    setBtn->OnClick.Add(this, &CheatPanel::OnClickSet);
}

std::optional<int> CheatPanel::ReadNumber(std::string_view text, int least, int most) {
    const auto words = Engine::Split(text);
    // Exactly one word is accepted. The bool serves as an offset of 0 or 1, so "+12" is parsed as
    // "12".
    const auto number =
        words.size() == 1 ? Engine::ParseNumber<int>(words[0].substr(words[0].starts_with('+'))) : std::nullopt;
    if (number && *number >= least && *number <= most) {
        return number;
    }
    UIService::ShowToastNotification("Value wrong format int");
    return std::nullopt;
}

}  // namespace Cheat
