#pragma once

#include "Engine/Async/Task.h"

namespace Platform {

class Accounts;
class DocumentStore;
class RemoteConfig;

enum class DependencyStatus { available, unavailable_no_project };

/// The way to the cloud's services for this game.
class Backend {
public:
    /// The backend is available when the deployment names a project.
    static Engine::Task<DependencyStatus> CheckAndFixDependencies();

    Accounts& Auth() const;
    DocumentStore& Documents() const;
    RemoteConfig& Config() const;
};

}  // namespace Platform
