#pragma once

#include "Scripts/Collectible/UI/CollectibleElement.h"
#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"
#include "Scripts/Orvane/Service/ViewTypes.h"
#include "Scripts/UI/ElementList.h"
#include "Scripts/UI/TutorialHand.h"

namespace Base {
struct ResultCodeWithRewards;
}

namespace UI {
class ButtonCost;
}

namespace Collectible {

/// What the item screen and the pet screen have in common: a grid of what the player owns, the rarest first, above the
/// summon level and the buttons that summon.
class SummonScreen : public Orvane::Screen {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    Engine::Task<> ShowTutorialHandSummon();
    void HideTutorialHand();

protected:
    /// The frames that the screen gets to settle before anything points at a part of it.
    static constexpr int SETTLE_FRAMES = 10;

    /// `sampleField` is what the template calls the sample of the grid's cells.
    SummonScreen(std::string_view sampleField, UI::ModalType totalBuffsModal, UI::ModalType rateModal)
        : _sampleField(sampleField), _totalBuffsModal(totalBuffsModal), _rateModal(rateModal) {}

    /// The hand moves along with `carrier` from then on.
    void PointAt(const Engine::SceneObject& target, UI::TutorialHandDirection direction, Engine::SceneObject& carrier);
    /// In the order of the grid.
    std::vector<CollectibleElement*> Cells() const;

    Engine::Ref<UI::TutorialHand> tutorialHand;

private:
    virtual CollectibleService& Service() const = 0;
    virtual void OnElementClick(int id) = 0;
    /// After the grid, the costs and the summon level have caught up with a summon.
    virtual void OnSummoned() {}

    void OnCreate() override;
    void OnDisable() override;
    void OnClickSummonX1();
    void OnClickSummonX10();
    void OnClickInfo() const;
    void OnClickRate() const;
    void ShowSummon(const Base::ResultCodeWithRewards& result);

    void Reload();
    void ReloadAllCells();
    void LoadButtons();
    void LoadSummonLevels();

    Engine::Ref<CollectibleElement> elementSample;
    Engine::Ref<Engine::SceneObject> rectParent;
    Engine::Ref<Engine::SceneObject> emptyObj;
    Engine::Ref<UI::ButtonCost> summonX1Btn;
    Engine::Ref<UI::ButtonCost> summonX10Btn;
    Engine::Ref<Engine::Button> infoBtn;
    Engine::Ref<Engine::Button> rateBtn;
    Engine::Ref<Engine::Text> summonLevelTxt;
    Engine::Ref<Engine::Text> summonNumberTxt;
    Engine::Ref<Engine::Image> summonFill;

    std::string_view _sampleField;
    UI::ModalType _totalBuffsModal;
    UI::ModalType _rateModal;
    UI::ElementList<CollectibleElement> _allCells;
};

}  // namespace Collectible
