/*
 * Shows the owned collection and lets the player summon from it. A click calls the service, and
 * ShowSummon turns the result into rewards, a gem offer or a message. The screen keeps no copy of
 * the collection: after a successful summon Reload reads cells, prices and summon level from the
 * service again.
 */
#include "Scripts/Collectible/UI/SummonScreen.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Collectible/CollectibleService.h"
#include "Scripts/Collectible/UI/Wording.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/UI/Buttons/ButtonCost.h"

namespace Collectible {

void SummonScreen::Bind(Engine::Fields& fields) {
    Screen::Bind(fields);
    // The name of the sample cell's field is not fixed here, as it is for the other fields.
    fields.Add(_sampleField, elementSample);
    fields.Add("rectParent", rectParent);
    fields.Add("emptyObj", emptyObj);
    fields.Add("summonX1Btn", summonX1Btn);
    fields.Add("summonX10Btn", summonX10Btn);
    fields.Add("infoBtn", infoBtn);
    fields.Add("rateBtn", rateBtn);
    fields.Add("summonLevelTxt", summonLevelTxt);
    fields.Add("summonNumberTxt", summonNumberTxt);
    fields.Add("summonFill", summonFill);
    fields.Add("tutorialHand", tutorialHand);
}

void SummonScreen::OnCreate() {
    Screen::OnCreate();
    summonX1Btn->Button()->OnClick.Add(this, &SummonScreen::OnClickSummonX1);
    summonX10Btn->Button()->OnClick.Add(this, &SummonScreen::OnClickSummonX10);
    infoBtn->OnClick.Add(this, &SummonScreen::OnClickInfo);
    rateBtn->OnClick.Add(this, &SummonScreen::OnClickRate);
}

void SummonScreen::OnDisable() {
    Screen::OnDisable();
    // Keeps the hand from still pointing at something when the screen is enabled again.
    HideTutorialHand();
}

Engine::Task<> SummonScreen::Initialize(Orvane::Args) {
    Reload();
    return {};
}

Engine::Task<> SummonScreen::ShowTutorialHandSummon() {
    // The hand is placed only after these frames have passed, not in the frame of the call.
    co_await tutorialHand->WaitFrames(SETTLE_FRAMES);
    PointAt(summonX1Btn->Node(), UI::TutorialHandDirection::right_down, Node());
}

void SummonScreen::HideTutorialHand() {
    tutorialHand->Hide();
}

void SummonScreen::PointAt(const Engine::SceneObject& target, UI::TutorialHandDirection direction,
                           Engine::SceneObject& carrier) {
    // The hand moves under its carrier first and is aimed from there.
    tutorialHand->Node().SetParent(&carrier);
    tutorialHand->PointAt(target, direction);
}

std::vector<CollectibleElement*> SummonScreen::Cells() const {
    return rectParent->GetComponentsInChildren<CollectibleElement>();
}

void SummonScreen::OnClickSummonX1() {
    ShowSummon(Service().SummonOne());
}

void SummonScreen::OnClickSummonX10() {
    ShowSummon(Service().SummonTen());
}

void SummonScreen::OnClickInfo() const {
    UIService::OpenModal(_totalBuffsModal);
}

void SummonScreen::OnClickRate() const {
    UIService::OpenModal(_rateModal);
}

// Only success reloads the screen. A refused summon has changed neither the collection nor the
// gems, so the cells stay as they are.
void SummonScreen::ShowSummon(const Base::ResultCodeWithRewards& result) {
    switch (result.LogicCode) {
    case Base::LogicCode::SUCCESS:
        UIService::ShowRewards(result.rewards, false);
        Reload();
        // Runs after Reload, when cells, prices and level already show the outcome.
        OnSummoned();
        break;
    case Base::LogicCode::NOT_ENOUGH_RESOURCES: UIService::OpenModal(UI::ModalType::modal_suggest_gem); break;
    default: UIService::ShowLogicCode(result.LogicCode); break;
    }
}

void SummonScreen::Reload() {
    ReloadAllCells();
    LoadButtons();
    LoadSummonLevels();
}

void SummonScreen::ReloadAllCells() {
    const std::vector<OwnedRecord> records = Service().GetAllOwnedSorted();
    emptyObj->SetActive(records.empty());
    // Hides the cells of the previous load, so that none is left over when the new list is
    // shorter. Each record then takes a cell and switches it on.
    _allCells.HideAll();
    for (const OwnedRecord& record : records) {
        CollectibleElement& cell = _allCells.Take(*elementSample, *rectParent);
        cell.InitData(record, [this](int id) { OnElementClick(id); });
        cell.Node().SetActive(true);
    }
}

void SummonScreen::LoadButtons() {
    // The price of one summon is asked for on every reload, since a kind may override it. The
    // price of ten is fixed by the kind.
    summonX1Btn->InitData(Money::MoneyType::gem, {Resource::UnitType::normal, Service().GetSummonOneCost()});
    summonX10Btn->InitData(Money::MoneyType::gem, {Resource::UnitType::normal, Service().Kind().SummonTenCost});
}

void SummonScreen::LoadSummonLevels() {
    summonLevelTxt->SetText(std::to_string(Service().GetSummonLevel()));
    const int need = Service().GetSummonNumberNeedToUpLevel();
    // The marker is -1 and not a count, so it must not reach ShowProgress. The last level shows a
    // full bar instead.
    if (need == CollectibleConstant::NO_NEXT_SUMMON_LEVEL) {
        summonFill->FillAmount = 1;
        summonNumberTxt->SetText(LocalizeService::GetLocalizedString(LocalizeConstant::MAX));
    } else {
        // Both numbers count from the very first summon. If levels begin at 50 and 150, the
        // progress right after reaching the first of them is 50 of 150, not 0 of 100.
        ShowProgress(*summonFill, *summonNumberTxt, Service().GetSummonNumber(), need);
    }
}

}  // namespace Collectible
