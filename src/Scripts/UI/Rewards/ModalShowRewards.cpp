/*
 * Fills a dialog with reward icons, then fits the window around them to their height, up to a
 * limit.
 */
#include "Scripts/UI/Rewards/ModalShowRewards.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"

namespace UI {

void ModalShowRewards::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("modalShowRewards", modalShowRewards);
    fields.Add("listView", listView);
    fields.Add("maxListHeight", maxListHeight);
}

void ModalShowRewards::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, [this] { UIService::CloseModal(Node(), false); });
}

Engine::Task<> ModalShowRewards::Initialize(Orvane::Args args) {
    modalShowRewards->InitData(args.Get<std::vector<Resource::ResourceItem>>(0));
    Engine::SceneObject& list = modalShowRewards->Node();
    // The icons have only just been filled in, so the layout has to run before the height is read
    // below.
    list.RebuildLayout();
    list.Position.y = 0;
    // With a limit of 960, a list 500 high gets a window of 500, and one 1400 high gets 960.
    listView->SizeDelta.y = std::min(list.Size().y, maxListHeight);
    return {};
}

}  // namespace UI
