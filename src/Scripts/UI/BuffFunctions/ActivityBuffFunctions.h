#pragma once

#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"
#include "Scripts/Orvane/Service/ViewTypes.h"

#include <vector>

namespace UI {

class BuffFunctionButton;
class TutorialHand;

/// The two tabs above the navigation bar that switch between the item screen and the pet screen. It opens on the items,
/// and closes when the player goes anywhere else.
class ActivityBuffFunctions final : public Orvane::Activity {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    void OnClickItem(BuffFunctionButton& btn);
    /// Does nothing while pets are locked.
    void OnClickPet(BuffFunctionButton& btn);
    /// Takes the highlight off every tab.
    void HideAllButtons();
    void OnClose();

    /// Points at the tab of that screen at once. For any other screen the hand stays as it is.
    void ShowTutorialHand(ScreenType screenType);
    void HideTutorialHand();

private:
    void OnCreate() override;
    void Select(BuffFunctionButton& btn, ScreenType screenType);

    Engine::Ref<BuffFunctionButton> itemBtn;
    Engine::Ref<BuffFunctionButton> petBtn;
    Engine::Ref<TutorialHand> tutorialHand;

    std::vector<Engine::Ref<BuffFunctionButton>> buttons;
};

}  // namespace UI
