#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Journal.h"

#include <string>

namespace Platform {

/// Hears where the installation, or this start of it, came from.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
};

/// Takes the installation's milestones and ad revenue, and writes them to attribution.jsonl. No advertisement or link
/// leads to a local installation, so its origin is always reported as organic.
class Attribution final : public Engine::Object {
public:
    void Initialize(std::string developerKey, std::string appId, Engine::Ref<IConversionListener> listener);
    /// The listener hears the outcome on the next frame.
    void Start();

    void SendEvent(std::string_view name, const ValueMap& values = {});
    void LogAdRevenue(const AdRevenue& revenue, ValueMap values);
    /// The service's own log.
    void Log(std::string_view source, const std::string& text);

private:
    Engine::Task<> ReportConversion();

    Journal _journal{"attribution.jsonl"};
    std::string _developerKey;
    std::string _appId;
    Engine::Ref<IConversionListener> _listener;
};

}  // namespace Platform
