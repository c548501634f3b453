#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/DailyQuest/DailyQuestConfigData.h"

#include <memory>

namespace Ads {
class ButtonAd;
}

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Quest {
class PlayerQuest;
}

namespace UI {
class ModuleItemReward;
}

namespace DailyQuest {

/// One row of the daily-quest dialog: the reward, the goal, the progress, and the button that claims it.
class DailyQuestElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// A record without a row in the table leaves the view as it is.
    void LoadData(std::shared_ptr<const Quest::PlayerQuest> playerQuest);

private:
    void OnCreate() override;
    void LoadProgress();
    void LoadButtons();
    void OnQuestUpdate(int questId);
    void OnWatchAdsClaim(bool isSuccess);
    void OnClickClaim();

    Engine::Ref<UI::ModuleItemReward> itemReward;
    Engine::Ref<Engine::Text> questDescriptionTxt;
    Engine::Ref<Engine::Text> questProgressTxt;
    Engine::Ref<Engine::Image> questProgressFillImg;
    Engine::Ref<Engine::Image> questProgressFillMax;
    Engine::Ref<Engine::SceneObject> claimableObj;
    Engine::Ref<Engine::SceneObject> claimedObj;
    Engine::Ref<Engine::Button> claimBtn;
    Engine::Ref<Ads::ButtonAd> claimAdBtn;

    std::shared_ptr<const Quest::PlayerQuest> _currentQuest;
    DailyQuestCsv _questData;
};

}  // namespace DailyQuest
