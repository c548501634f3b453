#include "Scripts/Campaign/UI/ModalPause.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/Initialize.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

namespace Campaign {

void ModalPause::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("resumeBtn", resumeBtn);
    fields.Add("quitBtn", quitBtn);
}

Engine::Task<> ModalPause::Initialize(Orvane::Args) {
    SingleBehaviour::Of<::Initialize>().SetTimeScale(0);
    return {};
}

void ModalPause::OnCreate() {
    Modal::OnCreate();
    resumeBtn->OnClick.Add(this, &ModalPause::OnClickResume);
    quitBtn->OnClick.Add(this, &ModalPause::OnClickQuit);
}

// A dialog in transition cannot be closed, so neither button may act then.

void ModalPause::OnClickResume() {
    if (!UIService::IsModalInTransition()) {
        UIService::CloseModal(Node());
        // A battle that is decided, even in the moment before the result, goes on at the normal speed.
        SingleBehaviour::Of<::Initialize>().SetTimeScale(Singleton::Of<Gameplay::GameplayController>().PlayTimeScale());
    }
}

void ModalPause::OnClickQuit() {
    if (!UIService::IsModalInTransition()) {
        UIService::CloseModal(Node(), false);
        Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::none).Forget();
    }
}

}  // namespace Campaign
