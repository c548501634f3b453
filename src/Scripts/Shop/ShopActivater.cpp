#include "Scripts/Shop/ShopActivater.h"

#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

#include <utility>

namespace Shop {

void ShopActivater::InitData(std::string gameProductId, int targetId, std::int64_t targetValue) {
    GameProductId = std::move(gameProductId);
    TargetId = targetId;
    TargetValue = targetValue;
}

void ShopActivater::OnStart() {
    RegisterEvents();
    TriggerAfterInitData();
}

void ShopActivater::Dispose() {
    for (const MessagePubSub::ISub& subscription : std::exchange(subscriptions, {})) {
        subscription.Dispose();
    }
}

void ShopActivater::RegisterEvents() {
    subscriptions.push_back(MessageExtension::Sub(this, Trigger(), [this] {
        OnTrigger();
        Evaluate();
    }));
}

void ShopActivater::Evaluate() {
    if (Holds()) {
        OnFinish();
    }
}

void ShopActivater::OnFinish() {
    IsFinished = true;
    OnActivatePack();
}

void ShopActivater::OnActivatePack() {
    // Whoever hears of the sale may reload the shop, which drops its conditions.
    const auto keepAlive = shared_from_this();
    PlayerService::ShopService().OnSpecialPackActivate(GameProductId, this);
}

}  // namespace Shop
