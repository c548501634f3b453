#pragma once

namespace Platform {

enum class NetworkReachability { none, carrier_data, local_network };

/// What the device says about its connection; the run's one is `App().Instance<Network>()`. The online services all
/// live on this machine, so they are in reach unless the driver switches the network off.
struct Network {
    NetworkReachability Reachability = NetworkReachability::local_network;

    bool IsReachable() const { return Reachability != NetworkReachability::none; }
};

}  // namespace Platform
