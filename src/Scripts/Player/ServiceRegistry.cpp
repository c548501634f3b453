/*
 * Owns the services in a map by collection name and keeps their order in a list of plain pointers.
 * SetUpAll merely asks for each, since Get sets up on first request.
 */
#include "Scripts/Player/ServiceRegistry.h"

#include <utility>

namespace Player {

void ServiceRegistry::Add(std::unique_ptr<PlayerServiceBase> service) {
    _services.push_back(service.get());
    _slots[_services.back()->CollectionName()].Service = std::move(service);
}

void ServiceRegistry::SetUpAll() {
    for (const PlayerServiceBase* service : _services) {
        Get(service->CollectionName());
    }
}

PlayerServiceBase& ServiceRegistry::Get(PlayerCollectionName name) {
    Slot& slot = _slots.at(name);
    // Marked before SetUp runs, or two services that ask for each other would recurse without end.
    if (!std::exchange(slot.IsSetUp, true)) {
        slot.Service->SetUp();
    }
    return *slot.Service;
}

}  // namespace Player
