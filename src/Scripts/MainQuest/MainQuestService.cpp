/*
 * Moves the player's quest record along the chain and then around the loop, and pays for each
 * claim. The id of the main record alone decides the phase: past the last row of the chain, the
 * loop record is the one in play. A claim checks the quest, pays, replaces the record, attaches
 * the logic of the new one, publishes an update and saves. The update messages also trigger a save
 * by themselves, so progress made between claims is stored too.
 */
#include "Scripts/MainQuest/MainQuestService.h"

#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MainQuest/MainQuestConfigData.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Quest/QuestHelper.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

namespace MainQuest {
namespace {

using MessagePubSub::QuestMessageId;
using Quest::PlayerQuest;
using Quest::QuestState;

/// Why a quest that is not claimable cannot be claimed.
Base::ResultCode Refusal(const PlayerQuest& quest) {
    // A done quest has been paid already; any other state that gets here counts as unfinished.
    return {quest.QuestState == QuestState::done ? Base::LogicCode::MAIN_QUEST_ALREADY_CLAIMED
                                                 : Base::LogicCode::MAIN_QUEST_IS_NOT_FINISHED_YET};
}

// Marks the record done after paying, so that whoever still holds it, as the quest bar does, no
// longer sees a quest to claim.
void Pay(PlayerQuest& quest, const MainQuestCsv& row, const std::string& sourceId) {
    const Resource::ResourceItem reward = row.reward.ToResourceItem();
    ResourceService::Add(reward, Resource::EarnSource::quest, sourceId, Resource::ResourceFromType::normal);
    UIService::ShowRewards({reward});
    quest.ToQuestState(QuestState::done);
}

}  // namespace

void MainQuestService::SetUp() {
    // The config comes before the base set-up, because ReloadPlayerCollection cannot pick or start
    // a quest without it.
    _mainQuestConfigData = LoadResourceService::LoadCsv<MainQuestConfigData>();
    PersistedService::SetUp();
    for (const QuestMessageId key : {QuestMessageId::main_quest_loop_update, QuestMessageId::main_quest_update}) {
        MessageExtension::Sub(this, key, [this] { SavePlayerCollection(); });
    }
}

void MainQuestService::ReloadPlayerCollection() {
    // The old records let go of their logic before the reload replaces them. On the first load
    // there are none.
    if (HasCollection()) {
        Collection().CurrentMainQuest->ChangeQuestBase(nullptr);
        if (Collection().CurrentLoopQuest) {
            Collection().CurrentLoopQuest->ChangeQuestBase(nullptr);
        }
    }
    PersistedService::ReloadPlayerCollection();
    // Only damage leaves a current quest paid or without a state, and it would block the chain for good.
    for (const auto& quest : {Collection().CurrentMainQuest, Collection().CurrentLoopQuest}) {
        // A claimable quest keeps its state, so its reward is not lost. Any other is set to doing,
        // even one that is doing already, before its logic is attached below.
        if (quest && !quest->IsClaimable()) {
            quest->ToQuestState(QuestState::doing);
        }
    }
    CheckToInitCurrentQuest();
}

bool MainQuestService::IsQuestLoop() const {
    // With a chain of 50 quests, id 50 is still the chain and id 51 is the loop.
    return GetCurrentMainQuest().QuestId > _mainQuestConfigData->GetMaxMainQuestId();
}

std::shared_ptr<const PlayerQuest> MainQuestService::GetQuestOnShow() const {
    // In the loop this relies on CheckToInitCurrentQuest or BeginLoopQuest having made the loop
    // record.
    return IsQuestLoop() ? Collection().CurrentLoopQuest : Collection().CurrentMainQuest;
}

std::optional<Resource::ResourceItem> MainQuestService::GetCurrentQuestReward() const {
    const int questId = GetQuestOnShow()->QuestId;
    const MainQuestCsv* row =
        IsQuestLoop() ? &_mainQuestConfigData->GetQuestLoop(questId) : _mainQuestConfigData->GetMainQuestData(questId);
    return row ? std::optional{row->reward.ToResourceItem()} : std::nullopt;
}

Base::ResultCode MainQuestService::OnClaimCurrentMainQuest() {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    if (IsQuestLoop()) {
        return {Base::LogicCode::MAIN_QUEST_REACHED_MAX_LEVEL};
    }
    // A copy of the pointer, so that the record outlives its replacement in SetNextMainQuest.
    const auto quest = Collection().CurrentMainQuest;
    if (!quest->IsClaimable()) {
        return Refusal(*quest);
    }
    // The row is looked up before anything is paid, so a refusal leaves the quest as it was.
    const MainQuestCsv* row = _mainQuestConfigData->GetMainQuestData(quest->QuestId);
    if (!row) {
        return {Base::LogicCode::MAIN_QUEST_NOT_HAVE_DATA};
    }
    Pay(*quest, *row, std::to_string(quest->QuestId));
    SetNextMainQuest();
    SavePlayerCollection();
    return {};
}

Base::ResultCode MainQuestService::OnClaimCurrentLoopQuest() {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    const auto quest = Collection().CurrentLoopQuest;
    if (!quest) {
        return {Base::LogicCode::MAIN_QUEST_LOOP_NOT_HAVE_YET};
    }
    if (!quest->IsClaimable()) {
        return Refusal(*quest);
    }
    // Loop quests share one source id, while a main quest is booked under its own number.
    Pay(*quest, _mainQuestConfigData->GetQuestLoop(quest->QuestId), "loop");
    SetNextLoopQuest();
    SavePlayerCollection();
    return {};
}

void MainQuestService::SetIsDidShowClaimQuestTutorial(bool value) {
    Collection().IsDidShowClaimQuestTutorial = value;
    SavePlayerCollection();
}

// Keep the id between 1 and one past the chain's end, as PlayerMainQuestCollection accepts no
// other when it is read back. An id past the end starts the loop, or resumes the loop quest
// already there.
void MainQuestService::OnCheatQuest(int questId) {
    Collection().CurrentMainQuest->QuestId = questId;
    CheckToInitCurrentQuest();
    SavePlayerCollection();
}

void MainQuestService::SetNextMainQuest() {
    const int next = GetCurrentMainQuest().QuestId + 1;
    Collection().CurrentMainQuest->ChangeQuestBase(nullptr);
    Collection().SetNewMainQuest(next);
    // Asked only after the new record is set: claiming quest 50 of 50 sets 51, which starts the
    // loop and skips on_main_quest_new_created.
    if (IsQuestLoop()) {
        BeginLoopQuest(MainQuestConstant::FIRST_LOOP_QUEST_ID);
        return;
    }
    // The logic has to be attached before the messages go out, since handlers run at once and the
    // quest bar reads its description.
    InitMainQuest();
    MessageExtension::Pub(QuestMessageId::main_quest_update);
    MessageExtension::Pub(MessagePubSub::MessageId::on_main_quest_new_created, next);
}

void MainQuestService::SetNextLoopQuest() {
    BeginLoopQuest(_mainQuestConfigData->GetNextQuestLoop(GetCurrentLoopQuest()->QuestId).id);
}

void MainQuestService::BeginLoopQuest(int questId) {
    if (Collection().CurrentLoopQuest) {
        Collection().CurrentLoopQuest->ChangeQuestBase(nullptr);
    }
    Collection().SetNewLoopQuest(questId);
    InitLoopQuest();
    MessageExtension::Pub(QuestMessageId::main_quest_loop_update);
}

void MainQuestService::CheckToInitCurrentQuest() {
    if (!IsQuestLoop()) {
        InitMainQuest();
        return;
    }
    // An existing loop record is kept, so a reload goes on with the quest the player was at.
    if (!Collection().CurrentLoopQuest) {
        Collection().SetNewLoopQuest(MainQuestConstant::FIRST_LOOP_QUEST_ID);
    }
    InitLoopQuest();
}

void MainQuestService::InitMainQuest() {
    PlayerQuest& quest = *Collection().CurrentMainQuest;
    // A main quest without a row gets no logic here; the quest bar then shows it without a reward.
    if (const MainQuestCsv* row = _mainQuestConfigData->GetMainQuestData(quest.QuestId)) {
        QuestHelper::InitQuest(quest, row->questData, QuestMessageId::main_quest_update);
    }
}

void MainQuestService::InitLoopQuest() {
    PlayerQuest& quest = *Collection().CurrentLoopQuest;
    // A loop id without a row plays the first row but keeps its number: with rows 1 to 3, id 9
    // runs as row 1, and its claim leads to quest 1.
    QuestHelper::InitQuest(quest, _mainQuestConfigData->GetQuestLoop(quest.QuestId).questData,
                           QuestMessageId::main_quest_loop_update);
}

}  // namespace MainQuest
