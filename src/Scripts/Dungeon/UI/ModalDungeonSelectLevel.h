#pragma once

#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/UI/Dialogs/ClosableModal.h"

// clang-format off
namespace Engine { class Button; class Image; class Text; }
namespace UI { class ButtonCost; class ModuleItemReward; class TutorialHand; }
// clang-format on

namespace Dungeon {

/// Steps through the open levels of one dungeon, shows what each pays and starts the battle. Its argument is the
/// DungeonType.
class ModalDungeonSelectLevel final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    void ShowTutorialEnterDungeon();
    void HideTutorialHand();

private:
    void OnCreate() override;
    void LoadLevel();
    void OnClickNextLevel();
    void OnClickPreviousLevel();
    void OnClickEnter();

    Engine::Ref<Engine::Text> titleTxt;
    Engine::Ref<Engine::Image> banner;
    Engine::Ref<Engine::Image> bossIcon;
    Engine::Ref<Engine::Text> levelSelectingTxt;
    Engine::Ref<UI::ModuleItemReward> reward;
    Engine::Ref<Engine::Button> nextLevelBtn;
    Engine::Ref<Engine::Button> previousLevelBtn;
    Engine::Ref<UI::ButtonCost> enterBtn;
    Engine::Ref<UI::TutorialHand> tutorialHand;

    DungeonType _dungeonType{};
};

}  // namespace Dungeon
