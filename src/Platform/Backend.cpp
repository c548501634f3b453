/*
 * Tells whether the deployment names a backend project, and hands out the application's instances
 * of the cloud services.
 */
#include "Platform/Backend.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Platform/Accounts.h"
#include "Platform/Deployment.h"
#include "Platform/DocumentStore.h"
#include "Platform/RemoteConfig.h"

namespace Platform {

Engine::Task<DependencyStatus> Backend::CheckAndFixDependencies() {
    co_await Engine::NextFrame();
    co_return Deployment::Get().BackendProjectId.empty() ? DependencyStatus::unavailable_no_project
                                                         : DependencyStatus::available;
}

Accounts& Backend::Auth() const {
    return Engine::App().Instance<Accounts>();
}

DocumentStore& Backend::Documents() const {
    // The result is dereferenced without a check, so the application must already hold a document
    // store when this is called.
    return *Engine::App().FindInstance<DocumentStore>();
}

RemoteConfig& Backend::Config() const {
    return Engine::App().Instance<RemoteConfig>();
}

}  // namespace Platform
