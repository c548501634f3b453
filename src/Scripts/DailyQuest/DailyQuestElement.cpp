/*
 * Shows one quest record next to its row of the table and lets the player claim it. LoadData sets
 * the record and a copy of the row, from which LoadProgress and LoadButtons draw. Later quest
 * messages redraw only those two parts. A claim goes through DailyQuestService, either straight
 * from the button or after a watched ad.
 */
#include "Scripts/DailyQuest/DailyQuestElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Quest/QuestBase.h"
#include "Scripts/Quest/QuestHelper.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"

#include <algorithm>
#include <utility>

namespace DailyQuest {

void DailyQuestElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("itemReward", itemReward);
    fields.Add("questDescriptionTxt", questDescriptionTxt);
    fields.Add("questProgressTxt", questProgressTxt);
    fields.Add("questProgressFillImg", questProgressFillImg);
    fields.Add("questProgressFillMax", questProgressFillMax);
    fields.Add("claimableObj", claimableObj);
    fields.Add("claimedObj", claimedObj);
    fields.Add("claimBtn", claimBtn);
    fields.Add("claimAdBtn", claimAdBtn);
}

// Subscribes once for the life of the component. LoadData may hand it another quest later, so the
// handlers read _currentQuest when they run and do not capture a quest.
void DailyQuestElement::OnCreate() {
    claimBtn->OnClick.Add(this, &DailyQuestElement::OnClickClaim);
    claimAdBtn->SetOnClickWatchAd([this](bool isSuccess) { OnWatchAdsClaim(isSuccess); },
                                  Ads::AdPlacementType::daily_quest);
    MessageExtension::Sub(this, MessagePubSub::QuestMessageId::daily_quest_update, &DailyQuestElement::OnQuestUpdate);
}

void DailyQuestElement::LoadData(std::shared_ptr<const Quest::PlayerQuest> playerQuest) {
    _currentQuest = std::move(playerQuest);
    const DailyQuestCsv* row = PlayerService::DailyQuestService().GetDailyQuestData(_currentQuest->QuestId);
    if (!row) {
        return;
    }
    // Copied so that later redraws need no new lookup in the table.
    _questData = *row;
    itemReward->InitData(row->reward.ToResourceItem());
    // The bar below counts the progress, so the text names only the target.
    questDescriptionTxt->SetText(_currentQuest->QuestBase()->GetDescription(false));
    LoadProgress();
    LoadButtons();
}

// The text gets the raw progress, while the fill is clamped: 3 of 5 gives 0.6, and 7 of 5 gives 1
// with the full-bar image on.
void DailyQuestElement::LoadProgress() {
    const int progress = _currentQuest->QuestProgress;
    const int target = _questData.questData.requireNumber;
    questProgressTxt->SetText(QuestHelper::CounterText(progress, target));
    questProgressFillImg->FillAmount =
        std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
    questProgressFillMax->Node().SetActive(progress >= target);
}

// questAd decides which of the two buttons is visible, never both. Whether it can be pressed
// depends on the record alone, so a claimed quest keeps its button, disabled.
void DailyQuestElement::LoadButtons() {
    const bool isClaimable = _currentQuest->IsClaimable();
    claimableObj->SetActive(isClaimable);
    claimedObj->SetActive(_currentQuest->QuestState == Quest::QuestState::done);
    claimBtn->Node().SetActive(!_questData.questAd);
    claimAdBtn->Node().SetActive(_questData.questAd);
    claimBtn->Interactable = isClaimable;
    claimAdBtn->SetInteractable(isClaimable);
}

void DailyQuestElement::OnQuestUpdate(int questId) {
    // The message reaches every row, so each picks out its own id; a row that has not been given a
    // quest yet ignores it.
    if (_currentQuest && questId == _currentQuest->QuestId) {
        LoadProgress();
        LoadButtons();
    }
}

// An ad that was not watched to success changes nothing, and the quest stays claimable.
void DailyQuestElement::OnWatchAdsClaim(bool isSuccess) {
    if (isSuccess) {
        OnClickClaim();
    }
}

void DailyQuestElement::OnClickClaim() {
    const Base::ResultCode result = PlayerService::DailyQuestService().ClaimOneQuest(_currentQuest->QuestId);
    if (result.LogicCode != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(result.LogicCode);
        return;
    }
    // The claim publishes daily_quest_claimed, on which the dialog deals its rows out again, so
    // this row may hold another quest by now. LoadButtons reads whichever one it holds.
    LoadButtons();
}

}  // namespace DailyQuest
