/*
 * Adds up the shop service's gold buff effects into one percentage label, afresh each time the
 * object is enabled or a buff is received.
 */
#include "Scripts/Shop/UI/IconShopGoldBuff.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

#include <fmt/format.h>

namespace Shop {

void IconShopGoldBuff::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("buffObj", buffObj);
    fields.Add("buffValue", buffValue);
}

void IconShopGoldBuff::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::shop_gold_buff_receive, &IconShopGoldBuff::LoadData);
}

void IconShopGoldBuff::LoadData() {
    const ShopService& shop = PlayerService::ShopService();
    float percent = 0;
    for (const Effect::EffectData& effect : shop.GetShopBuffGoldEffectSummary()) {
        percent += effect.effectValue * 100;
    }
    // Follows the owned ids, not the sum, so a buff without effects still shows, as +0%.
    buffObj->SetActive(!shop.GetListIdShopGoldBuff().empty());
    // Effect values are fractions: 0.5 and 0.25 add up to 75 and read +75%, as {:g} drops trailing
    // zeros.
    buffValue->SetText(fmt::format("+{:g}%", percent));
}

}  // namespace Shop
