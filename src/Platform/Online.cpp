/*
 * Gates online requests on the network state and the fault switched on, and derives ids by
 * hashing.
 */
#include "Platform/Online.h"

#include "Engine/Application.h"
#include "Platform/Network.h"

#include <fmt/format.h>

namespace Platform {

bool IsOnline() {
    return Engine::App().Instance<Network>().IsReachable();
}

void RequireConnection(CloudFault request) {
    // Checked first, so a missing connection is reported even when a fault is on too.
    if (!IsOnline()) {
        throw ServiceError("there is no connection");
    }
    if (request != CloudFault::none && request == Engine::App().Instance<Faults>().Cloud) {
        throw ServiceError("the cloud refused the request");
    }
}

std::string StableId(std::string_view text) {
    // FNV-1a. Cloud documents are filed under these ids, so the function must never change.
    std::uint64_t hash = 0xcbf29ce484222325;
    // Unsigned, so that bytes above 127 hash alike wherever plain char is signed or not.
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return fmt::format("{:016x}", hash);
}

// Two spellings of one folder give one id; moving the folder changes it.
std::string InstallationId() {
    return StableId(weakly_canonical(Engine::App().DataFolder()).string());
}

}  // namespace Platform
