/*
 * Pages through summon levels and lists the percentage of each rarity at the chosen one. InitData
 * stores the level and its limits and sets the arrows, LoadRate fills the rows, and TurnTo does
 * both after checking the range.
 */
#include "Scripts/UI/Dialogs/ModalRate.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"

#include <fmt/format.h>

namespace UI {

void ModalRate::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("elementTemplate", elementTemplate);
    fields.Add("elementParent", elementParent);
    fields.Add("levelSummonTxt", levelSummonTxt);
    fields.Add("btnPre", btnPre);
    fields.Add("btnNext", btnNext);
    fields.Add("btnClose", btnClose);
}

void ModalRate::OnCreate() {
    Modal::OnCreate();
    btnPre->OnClick.Add(this, &ModalRate::OnClickBtnPrevious);
    btnNext->OnClick.Add(this, &ModalRate::OnClickBtnNext);
    btnClose->OnClick.Add(this, &ModalRate::OnClickClose);
}

// Draws no rates itself, so LoadRate has to follow. At level 1 of 1 both arrows are hidden.
void ModalRate::InitData(int currentLevel, int maxLevel) {
    currentLevelSummon = currentLevel;
    maxLevelSummon = maxLevel;
    btnPre->Node().SetActive(currentLevel > 1);
    btnNext->Node().SetActive(currentLevel < maxLevel);
}

void ModalRate::TurnTo(int level) {
    // Going down checks only the lower bound, and otherwise only the upper one. At level 7 with a
    // maximum of 5, 6 is still accepted and 8 is refused.
    if (level < currentLevelSummon ? level >= 1 : level <= maxLevelSummon) {
        InitData(level, maxLevelSummon);
        LoadRate(level);
    }
}

void ModalRate::OnClickClose() {
    UIService::CloseModal(Node(), false);
}

void ModalRate::LoadRate(int levelSummon) {
    levelSummonTxt->SetText(
        fmt::format("{} {}", LocalizeService::GetLocalizedString(LocalizeConstant::LEVEL), levelSummon));
    // Old rows are hidden first, so a level with fewer rarities shows none left over from the last
    // one.
    _elements.HideAll();
    // The map is ordered by key, so rows follow the order of the rarity values.
    for (const auto& [rarity, percent] : GetRarityValues(levelSummon)) {
        RateElement& row = _elements.Take(*elementTemplate, *elementParent);
        row.InitData(rarity, percent);
        row.Node().SetActive(true);
    }
}

std::map<Resource::RarityType, float> ModalRate::GetRarityValues(int) const {
    // With an empty map LoadRate shows the level text and no rows.
    return {};
}

}  // namespace UI
