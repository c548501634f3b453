#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Attribution.h"

namespace MyAppsflyer {

/// Writes what the attribution service says about the installation's origin to that service's log.
class AppsflyerListener final : public Engine::Component, public Platform::IConversionListener {
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace MyAppsflyer
