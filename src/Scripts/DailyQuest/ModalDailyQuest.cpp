/*
 * Shows the day's quests as a sorted list of rows under a countdown. Opening the dialog starts the
 * countdown and fills the list; once it has entered, it scrolls to the first child of the list. A
 * claim in any row comes back as daily_quest_claimed, which fills the list again from the service.
 * The dialog keeps no quests of its own, only the rows.
 */
#include "Scripts/DailyQuest/ModalDailyQuest.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"
#include "Scripts/DailyQuest/DailyQuestElement.h"
#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Quest/QuestHelper.h"
#include "Scripts/TimeManager/TimeRemainUI.h"
#include "Scripts/Utils/UtilityGame.h"

#include <utility>

namespace DailyQuest {

void ModalDailyQuest::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("newDayTimeCount", newDayTimeCount);
    fields.Add("questSample", questSample);
    fields.Add("questParent", questParent);
    fields.Add("scroll", scroll);
    fields.Add("closeBtn", closeBtn);
}

void ModalDailyQuest::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, [this] { UIService::CloseModal(Node()); });
    // A claim changes the state that the order depends on, so the whole list is rebuilt, not just
    // the claimed row.
    MessageExtension::Sub(this, MessagePubSub::MessageId::daily_quest_claimed, &ModalDailyQuest::ReloadData);
}

Engine::Task<> ModalDailyQuest::Initialize(Orvane::Args) {
    // The countdown gets a function and not a fixed span, so it can ask the service again for the
    // time left.
    newDayTimeCount->InitData([] { return PlayerService::DailyQuestService().GetRemainTimeToRefreshNewDay(); });
    ReloadData();
    return {};
}

void ModalDailyQuest::DidPushEnter(Orvane::Args args) {
    Modal::DidPushEnter(std::move(args));
    // front() on an empty list is undefined, so a list without children is not scrolled.
    if (!questParent->Children().empty()) {
        UtilityGame::ScrollToCenter(*scroll, *questParent->Children().front(), UtilityGame::VERTICAL);
    }
}

void ModalDailyQuest::ReloadData() {
    // Hiding comes first so that a shorter list leaves no old rows on view: going from five quests
    // to four, the fifth row stays hidden.
    HideAllElements();
    QuestHelper::QuestList quests;
    for (const auto& [id, quest] : PlayerService::DailyQuestService().GetAllPlayerQuests()) {
        // A record that has lost its row in the table has nothing to show.
        if (quest->QuestBase()) {
            quests.push_back(quest);
        }
    }
    for (const auto& quest : QuestHelper::GetSortedQuests(quests)) {
        DailyQuestElement& element = GetElement();
        // Needed for rows used before, which HideAllElements has just switched off.
        element.Node().SetActive(true);
        element.LoadData(quest);
    }
}

void ModalDailyQuest::HideAllElements() {
    _allElements.HideAll();
}

DailyQuestElement& ModalDailyQuest::GetElement() {
    return _allElements.Take(*questSample, *questParent);
}

}  // namespace DailyQuest
