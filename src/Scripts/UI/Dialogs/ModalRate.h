#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"
#include "Scripts/Resource/RarityType.h"
#include "Scripts/UI/Dialogs/RateElement.h"
#include "Scripts/UI/ElementList.h"

#include <map>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace UI {

/// The base of the drop-rate dialogs: the chance of each rarity at one summon level, and buttons that page through the
/// levels. A subclass supplies the rates, and calls InitData and LoadRate from its Initialize; its template includes
/// "rate_dialog".
class ModalRate : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(int currentLevel, int maxLevel);

protected:
    void OnCreate() override;
    void LoadRate(int levelSummon);
    /// In percent.
    virtual std::map<Resource::RarityType, float> GetRarityValues(int levelSummon) const;

private:
    void OnClickBtnPrevious() { TurnTo(currentLevelSummon - 1); }
    void OnClickBtnNext() { TurnTo(currentLevelSummon + 1); }
    void OnClickClose();
    void TurnTo(int level);

    Engine::Ref<RateElement> elementTemplate;
    Engine::Ref<Engine::SceneObject> elementParent;
    Engine::Ref<Engine::Text> levelSummonTxt;
    Engine::Ref<Engine::Button> btnPre;
    Engine::Ref<Engine::Button> btnNext;
    Engine::Ref<Engine::Button> btnClose;

    int maxLevelSummon = 1;
    int currentLevelSummon = 1;
    ElementList<RateElement> _elements;
};

}  // namespace UI
