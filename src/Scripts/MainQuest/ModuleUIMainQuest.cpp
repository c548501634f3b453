/*
 * Shows the current quest and turns a tap into a claim or a walk to the quest's place. LoadData
 * redraws the whole bar from MainQuestService; it runs when the bar is enabled, on either quest
 * update message and after a successful claim. The tap handler works on the record that LoadData
 * kept last, while the service decides afresh whether the claim can be paid.
 */
#include "Scripts/MainQuest/ModuleUIMainQuest.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Quest/QuestBase.h"
#include "Scripts/Quest/QuestDirectionService.h"
#include "Scripts/Sound/SoundService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"
#include "Scripts/UI/TutorialHand.h"
#include "common/SingleBehaviour.h"

#include <fmt/format.h>

namespace MainQuest {

using MessagePubSub::QuestMessageId;

void ModuleUIMainQuest::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("questIdTxt", questIdTxt);
    fields.Add("questDescriptionTxt", questDescriptionTxt);
    fields.Add("itemReward", itemReward);
    fields.Add("claimableObj", claimableObj);
    fields.Add("claimableBtn", claimableBtn);
    fields.Add("tutorialHand", tutorialHand);
}

void ModuleUIMainQuest::OnCreate() {
    claimableBtn->OnClick.Add(this, &ModuleUIMainQuest::OnClickQuest);
    MessageExtension::Sub(this, QuestMessageId::main_quest_loop_update, &ModuleUIMainQuest::OnQuestUpdate);
    MessageExtension::Sub(this, QuestMessageId::main_quest_update, &ModuleUIMainQuest::OnQuestUpdate);
}

void ModuleUIMainQuest::LoadData() {
    const MainQuestService& service = PlayerService::MainQuestService();
    // Shared ownership keeps this record valid after a claim has replaced it in the collection.
    _currentQuest = service.GetQuestOnShow();
    questIdTxt->SetText(
        fmt::format("{0} {1}", LocalizeService::GetLocalizedString(LocalizeConstant::QUEST), _currentQuest->QuestId));
    const Quest::QuestBase* logic = _currentQuest->QuestBase();
    // The logic can be null, as for a main quest without a row; the description is then left
    // empty.
    questDescriptionTxt->SetText(logic ? logic->GetDescription() : "");

    const auto reward = service.GetCurrentQuestReward();
    itemReward->Node().SetActive(reward.has_value());
    if (reward) {
        itemReward->InitData(*reward);
    }
    // Follows the state on each redraw, so the claim mark goes away once the next quest is loaded.
    claimableObj->SetActive(_currentQuest->IsClaimable());
    LoadClaimHand();
}

void ModuleUIMainQuest::LoadClaimHand() {
    MainQuestService& service = PlayerService::MainQuestService();
    // The bar also follows the quest while it is hidden behind a battle, where the one showing would be wasted.
    const bool show = Node().IsActiveInHierarchy() && _currentQuest->IsClaimable() &&
                      !service.IsDidShowClaimQuestTutorial() && !PlayerService::TutorialService().IsInAnyTutorial();
    if (show) {
        tutorialHand->PointAt(claimableBtn->Node(), UI::TutorialHandDirection::left_up);
        // Set and saved as soon as the hand appears, not when the player taps. The next LoadData
        // therefore takes the other branch and hides the hand.
        service.SetIsDidShowClaimQuestTutorial(true);
    } else {
        tutorialHand->Hide();
    }
}

void ModuleUIMainQuest::OnClickQuest() {
    SingleBehaviour::Of<Sound::SoundService>().PlaySound(Sound::SoundType::sound_click);
    if (!_currentQuest->IsClaimable()) {
        // An unfinished quest without logic has nowhere to lead to, so the tap only makes its
        // sound.
        if (const Quest::QuestBase* logic = _currentQuest->QuestBase()) {
            Singleton::Of<Quest::QuestDirectionService>().GoToDirection(logic->QuestType()).Forget();
        }
        return;
    }
    MainQuestService& service = PlayerService::MainQuestService();
    const Base::ResultCode result =
        service.IsQuestLoop() ? service.OnClaimCurrentLoopQuest() : service.OnClaimCurrentMainQuest();
    if (result.LogicCode != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(result.LogicCode);
        return;
    }
    // The claim has published an update by now, so _currentQuest may already be the new record.
    // This call redraws the bar once the claim is complete.
    LoadData();
}

}  // namespace MainQuest
