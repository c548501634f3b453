/*
 * Fills the bound item summary from the id in the modal's first argument.
 */
#include "Scripts/Preview/ModalPreviewItem.h"

#include "Scripts/Item/ItemService.h"
#include "Scripts/Player/PlayerService.h"

namespace Preview {

void ModalPreviewItem::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    summary.Bind(fields);
}

Engine::Task<> ModalPreviewItem::Initialize(Orvane::Args args) {
    // Built from the id alone, so the level is the default and not the player's.
    const Item::PlayerItem item{args.Get<int>(0)};
    summary.Show(item, PlayerService::ItemService().GetItemConfigData().GetItemEffect(item.Id, item.Level));
    return {};
}

}  // namespace Preview
