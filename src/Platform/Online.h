#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What the online services have in common. Each is the run's `App().Instance<T>()`, works on this machine alone, and
// answers on a later frame, as it would over a network.
namespace Platform {

/// An online service could not do what it was asked.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The requests to the cloud that are made to fail, for the driver and for tests.
enum class CloudFault { none, read, write };

/// The faults of the data folder are the save files' own.
struct Faults {
    CloudFault Cloud = CloudFault::none;
};

bool IsOnline();
/// Throws ServiceError when the device has no connection or the fault `request` is switched on.
void RequireConnection(CloudFault request = CloudFault::none);

/// Sixteen hexadecimal digits that are the same for the same text on every machine.
std::string StableId(std::string_view text);
/// Tells this data folder from all others.
std::string InstallationId();

}  // namespace Platform
