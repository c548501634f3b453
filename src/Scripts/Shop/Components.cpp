/*
 * Adds the shop's component types to the registry in one call, grouped into the screen with its
 * icons and buttons, the offer cards, the special pack cards, the sale dialogs and the suggestion
 * dialogs. A new shop component has to join one of these lists to be registered here.
 */
#include "Scripts/Shop/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Shop/UI/IconShopGoldBuff.h"
#include "Scripts/Shop/UI/ModalFirstPurchase.h"
#include "Scripts/Shop/UI/PackPetLegendaryPlayAnim.h"
#include "Scripts/Shop/UI/ScreenShop.h"
#include "Scripts/Shop/UI/ShopPackExtraDetail.h"
#include "Scripts/Shop/UI/SpecialPackModals.h"
#include "Scripts/Shop/UI/SpecialPackSuggestButton.h"
#include "Scripts/Shop/UI/SuggestModals.h"

namespace Shop {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ScreenShop, IconShopGoldBuff, PackPetLegendaryPlayAnim, SpecialPackSuggestButton>();
    registry.Add<ShopPackBase, ShopPackElement, ShopPackNormalElement, ShopGoldBuffElement, ShopGemElement>();
    registry.Add<ShopSpecialPackBase, ShopSpecialPackElement, ShopPackExtraDetail>();
    registry.Add<ModalFirstPurchase, ModalItemFirstSale, ModalPetFirstSale, ModalPacksSale>();
    registry.Add<ModalSuggestGem, ModalSuggestKey, ModalSuggestX2>();
}

}  // namespace Shop
