/*
 * Shows the outcome of a dungeon battle from the arguments given to Initialize, then leaves the
 * battle when the close button is clicked.
 */
#include "Scripts/Dungeon/UI/ModalDungeonResult.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Resource/ResourceItem.h"
#include "common/Singleton.h"

namespace Dungeon {

void ModalDungeonResult::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("titleWin", titleWin);
    fields.Add("titleLose", titleLose);
    fields.Add("rewardObj", rewardObj);
    fields.Add("comfortObj", comfortObj);
    fields.Add("gemEarnTxt", gemEarnTxt);
    fields.Add("closeBtn", closeBtn);
}

Engine::Task<> ModalDungeonResult::Initialize(Orvane::Args args) {
    const bool isWin = args.Get<bool>(0);
    // The reward is optional, and TryGet yields null without one. A win that paid nothing
    // therefore shows titleWin alone, with neither rewardObj nor comfortObj.
    const auto* reward = args.TryGet<Resource::ResourceItem>(1);
    titleWin->SetActive(isWin);
    titleLose->SetActive(!isWin);
    comfortObj->SetActive(!isWin);
    rewardObj->SetActive(reward != nullptr);
    if (reward) {
        gemEarnTxt->SetText(reward->ResourceBigNumber.GetValueTextInNormal());
    }
    return {};
}

void ModalDungeonResult::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, &ModalDungeonResult::OnClickClose);
}

void ModalDungeonResult::OnClickClose() {
    UIService::CloseModal(Node(), false);
    // Mode none ends the dungeon's mode. The click handler cannot await the task, so Forget lets
    // it run on its own.
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::none).Forget();
}

}  // namespace Dungeon
