#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace TimeManager {

/// The members of one tick loop, in the order in which they joined. Joining and leaving only queue a record, which the
/// next tick applies, so a member may do either from inside its own tick. One that is destroyed leaves by itself.
template <class Member>
class TickLoop {
public:
    struct UpdateAction {
        bool isAdd;
        Engine::Ref<Member> entry;
    };

    void Enqueue(UpdateAction action) {
        const std::lock_guard lock(_queueMutex);
        _actionQueue.push_back(std::move(action));
    }

    /// A member's exception is logged, and the next member is called.
    void Tick(void (Member::*update)(float), float dt) {
        ApplyQueue();
        for (const Engine::Ref<Member>& entry : _updates) {
            if (Member* member = entry.Get()) {
                Engine::Log::Guard([&] { (member->*update)(dt); });
            }
        }
    }

private:
    void ApplyQueue() {
        const std::lock_guard lock(_queueMutex);
        for (const auto& [isAdd, entry] : _actionQueue) {
            if (!isAdd) {
                std::erase(_updates, entry);
            } else if (std::ranges::find(_updates, entry) == _updates.end()) {
                _updates.push_back(entry);
            }
        }
        _actionQueue.clear();
        std::erase_if(_updates, [](const auto& entry) { return !entry; });
    }

    std::mutex _queueMutex;
    std::vector<UpdateAction> _actionQueue;
    std::vector<Engine::Ref<Member>> _updates;
};

}  // namespace TimeManager
