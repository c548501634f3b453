#pragma once

#include <string>

namespace Platform {

/// The keys, ids and addresses of assets/deployment.json. It is reached with App().Instance.
struct Deployment {
    Deployment();

    std::string SupportUrl;
};

}  // namespace Platform
