#pragma once

#include "Scripts/MessagePubSub/Listener.h"
#include "Scripts/Shop/ShopConstant.h"

#include <cstdint>
#include <string>

namespace Shop {

/// One condition of a special pack that has not gone on sale yet. It listens on the bus, and tells the shop when it has
/// held for the first time.
class ShopActivater : public MessagePubSub::Listener {
public:
    virtual Shop::ShopActivateType ShopActivateType() const = 0;

    void InitData(std::string gameProductId, int targetId, std::int64_t targetValue);

    std::string GameProductId;
    int TargetId = 0;
    std::int64_t TargetValue = 0;
    bool IsFinished = false;

protected:
    /// The message after which the condition may have come to hold.
    virtual MessagePubSub::MessageId Trigger() const = 0;
    virtual void OnTrigger() {}
    virtual bool Holds() const = 0;

private:
    void RegisterEvents() final;
    void TriggerAfterInitData() final { Evaluate(); }
    void Evaluate();
    void OnFinish();
    void OnActivatePack();
};

}  // namespace Shop
