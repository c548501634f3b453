#pragma once

#include "Scripts/Player/PlayerServiceBase.h"

#include <map>
#include <memory>
#include <vector>

namespace Player {

/// Holds the persisted services of one run. All exist, in their listed order, before the first is set up; each is set
/// up in that order too, or earlier when another's set-up asks for it.
class ServiceRegistry {
public:
    template <class Service>
    void Add() {
        Add(std::make_unique<Service>());
    }
    void SetUpAll();

    template <class Service>
    Service& Get() {
        return static_cast<Service&>(Get(Service::COLLECTION_NAME));
    }

    const std::vector<PlayerServiceBase*>& All() const { return _services; }

private:
    struct Slot {
        std::unique_ptr<PlayerServiceBase> Service;
        bool IsSetUp = false;
    };

    void Add(std::unique_ptr<PlayerServiceBase> service);
    PlayerServiceBase& Get(PlayerCollectionName name);

    std::map<PlayerCollectionName, Slot> _slots;
    std::vector<PlayerServiceBase*> _services;
};

}  // namespace Player
