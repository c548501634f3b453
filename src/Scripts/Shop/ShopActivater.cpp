/*
 * Carries a condition from the bus to the shop: a trigger message runs OnTrigger and then Holds,
 * and success sets IsFinished before the shop is told. TriggerAfterInitData evaluates too, which
 * catches a condition that already holds.
 */
#include "Scripts/Shop/ShopActivater.h"

#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

#include <utility>

namespace Shop {

void ShopActivater::InitData(std::string gameProductId, int targetId, std::int64_t targetValue) {
    GameProductId = std::move(gameProductId);
    TargetId = targetId;
    TargetValue = targetValue;
}

void ShopActivater::RegisterEvents() {
    Listen(Trigger(), [this] {
        // Runs before the test so that a counting condition includes the current message.
        OnTrigger();
        Evaluate();
    });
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
    PlayerService::ShopService().OnSpecialPackActivate(GameProductId, this);
}

}  // namespace Shop
