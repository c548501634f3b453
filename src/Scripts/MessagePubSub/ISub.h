#pragma once

#include <memory>
#include <utility>

namespace MessagePubSub {

struct Subscription;

/// The handle of one subscription, for ending it before its owner ends. Dropping the handle ends nothing.
class ISub {
public:
    ISub() = default;
    explicit ISub(std::weak_ptr<Subscription> subscription) : _subscription(std::move(subscription)) {}

    /// The handler is not called again, not even by a publish that is under way. Later calls do nothing.
    void Dispose() const;

private:
    std::weak_ptr<Subscription> _subscription;
};

}  // namespace MessagePubSub
