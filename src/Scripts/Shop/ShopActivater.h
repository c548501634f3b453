#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/MessagePubSub/ISub.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Shop/ShopConstant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Shop {

/// One condition of a special pack that has not gone on sale yet. It listens on the bus, and tells the shop when it has
/// held for the first time.
class ShopActivater : public Engine::Object, public std::enable_shared_from_this<ShopActivater> {
public:
    virtual Shop::ShopActivateType ShopActivateType() const = 0;

    void InitData(std::string gameProductId, int targetId, std::int64_t targetValue);
    /// Begins to listen, and finishes at once if the condition holds already.
    void OnStart();
    /// Ends the listening.
    void Dispose();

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
    void RegisterEvents();
    void TriggerAfterInitData() { Evaluate(); }
    void Evaluate();
    void OnFinish();
    void OnActivatePack();

    std::vector<MessagePubSub::ISub> subscriptions;
};

}  // namespace Shop
