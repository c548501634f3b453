/*
 * Shows one item and enhances it on a click. Initialize stores the id, then the two Load methods
 * fill the summary and the buttons from ItemService; a successful enhancement runs both again. The
 * dialog keeps only the id, so what it shows is the service's state at the last refresh.
 */
#include "Scripts/Item/UI/ModalItemDetail.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"

namespace Item {

void ModalItemDetail::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    summary.Bind(fields);
    fields.Add("enhanceBtn", enhanceBtn);
    fields.Add("maxBtn", maxBtn);
    fields.Add("notOwnedBtn", notOwnedBtn);
    fields.Add("noticeGo", noticeGo);
}

void ModalItemDetail::OnCreate() {
    ClosableModal::OnCreate();
    enhanceBtn->OnClick.Add(this, &ModalItemDetail::OnClickEnhance);
}

Engine::Task<> ModalItemDetail::Initialize(Orvane::Args args) {
    _itemId = args.Get<int>(0);
    LoadItemDetail();
    LoadButtons();
    return {};
}

void ModalItemDetail::OnClickEnhance() {
    const int code = PlayerService::ItemService().OnEnhanceOneItem(_itemId).LogicCode;
    if (code != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(code);
        return;
    }
    LoadItemDetail();
    LoadButtons();
}

void ModalItemDetail::LoadItemDetail() {
    const ItemService& items = PlayerService::ItemService();
    const PlayerItem* item = items.GetPlayerItem(_itemId);
    // An item that is not owned has no record, so a temporary one made from the id takes its
    // place.
    summary.Show(item ? *item : PlayerItem{_itemId}, items.GetOneItemEffects(_itemId));
}

void ModalItemDetail::LoadButtons() {
    const ItemService& items = PlayerService::ItemService();
    const PlayerItem* item = items.GetPlayerItem(_itemId);
    // Exactly one of the three is shown: notOwnedBtn without a record, maxBtn from MAX_LEVEL
    // upwards, enhanceBtn below it.
    const bool isAtMax = item && item->Level >= CollectibleConstant::MAX_LEVEL;
    notOwnedBtn->SetActive(!item);
    maxBtn->SetActive(isAtMax);
    enhanceBtn->Node().SetActive(item && !isAtMax);
    // A visible button can still be disabled; the notice appears only when it can be pressed.
    enhanceBtn->Interactable = items.CanEnhance(_itemId);
    noticeGo->SetActive(enhanceBtn->Interactable);
}

}  // namespace Item
