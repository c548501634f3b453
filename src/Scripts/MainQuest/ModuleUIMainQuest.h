#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quest {
class PlayerQuest;
}

namespace UI {
class ModuleItemReward;
class TutorialHand;
}  // namespace UI

namespace MainQuest {

/// The quest bar of the main menu. A tap claims a finished quest, and otherwise leads to where the quest is done.
class ModuleUIMainQuest final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void LoadData();

private:
    void OnCreate() override;
    void OnEnable() override { LoadData(); }
    void OnQuestUpdate() { LoadData(); }
    void OnClickQuest();
    void LoadClaimHand();

    Engine::Ref<Engine::Text> questIdTxt;
    Engine::Ref<Engine::Text> questDescriptionTxt;
    Engine::Ref<UI::ModuleItemReward> itemReward;
    Engine::Ref<Engine::SceneObject> claimableObj;
    Engine::Ref<Engine::Button> claimableBtn;
    Engine::Ref<UI::TutorialHand> tutorialHand;

    std::shared_ptr<const Quest::PlayerQuest> _currentQuest;
};

}  // namespace MainQuest
