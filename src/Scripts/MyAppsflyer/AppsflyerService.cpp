/*
 * Configures the shared attribution instance with the deployment's key and then starts it.
 */
#include "Scripts/MyAppsflyer/AppsflyerService.h"

#include "Platform/Attribution.h"
#include "Platform/Deployment.h"
#include "Scripts/MyAppsflyer/AppsflyerListener.h"
#include "Scripts/Player/Initialize.h"
#include "common/Singleton.h"

namespace MyAppsflyer {

void AppsflyerService::Initialize(const ::Initialize& startUp) {
    auto& attribution = Singleton::Of<Platform::Attribution>();
    // The listener is handed over before Start, so that it is in place when results come in.
    attribution.Initialize(Platform::Deployment::Get().AttributionDevKey, ANDROID_APP_ID, startUp.appsflyerListener);
    attribution.Start();
}

}  // namespace MyAppsflyer
