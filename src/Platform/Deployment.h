#pragma once

#include <string>

namespace Platform {

/// The keys, ids and addresses of this installation of the game, from assets/deployment.json. A service whose key is
/// empty or left out does not start, and the game goes on without it.
struct Deployment {
    /// Reads the file; throws Engine::ContentError when it is malformed.
    Deployment();
    /// The run's one, read on first use.
    static const Deployment& Get();

    std::string BackendProjectId;
    std::string SignInClientId;
    std::string AttributionDevKey;
    std::string AdSdkKey;
    std::string RewardedAdUnitId;
    std::string SupportUrl;
};

}  // namespace Platform
