#pragma once

#include "Scripts/Shop/ShopActivater.h"

// The conditions of special packs, one for each ShopActivateType.
namespace Shop {

template <ShopActivateType Type, MessagePubSub::MessageId Key>
class ShopActivaterOf : public ShopActivater {
public:
    Shop::ShopActivateType ShopActivateType() const final { return Type; }

private:
    MessagePubSub::MessageId Trigger() const final { return Key; }
};

class ShopFeatureUnlockedActivater final
    : public ShopActivaterOf<ShopActivateType::feature_unlocked,
                             MessagePubSub::MessageId::unlock_feature_has_new_unlocked> {
    bool Holds() const override;
};

class ShopMainQuestClaimedActivater final
    : public ShopActivaterOf<ShopActivateType::main_quest_claimed,
                             MessagePubSub::MessageId::on_main_quest_new_created> {
    bool Holds() const override;
};

/// Its count is not saved: it begins again with every start and reload.
class ShopXTimeUsePetActivater final
    : public ShopActivaterOf<ShopActivateType::x_time_use_pet, MessagePubSub::MessageId::ally_call_spawn_pet> {
    void OnTrigger() override { ++_numberCalled; }
    bool Holds() const override { return _numberCalled >= TargetId; }

    int _numberCalled = 0;
};

class ShopGoldBuffActivater final : public ShopActivaterOf<ShopActivateType::purchase_gold_buff,
                                                           MessagePubSub::MessageId::shop_pack_purchase_success> {
    bool Holds() const override;

    static constexpr const char* targetProductId = "shop_gold_buff_1";
};

}  // namespace Shop

namespace ShopHelper {

/// Null for a value that is no kind.
std::shared_ptr<Shop::ShopActivater> CreateAndGetShopActivater(Shop::ShopActivateType activateType);

}  // namespace ShopHelper
