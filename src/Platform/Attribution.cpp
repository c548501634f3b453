/*
 * Writes the installation's start, events and ad revenue to a journal, and tells a listener where
 * the installation came from. Initialize comes before Start, which writes the app id and reports
 * to the listener that Initialize stored.
 */
#include "Platform/Attribution.h"

#include "Engine/Async/Waits.h"
#include "Platform/Online.h"

namespace Platform {

void Attribution::Initialize(std::string developerKey, std::string appId, Engine::Ref<IConversionListener> listener) {
    _developerKey = std::move(developerKey);
    _appId = std::move(appId);
    _listener = std::move(listener);
}

void Attribution::Start() {
    _journal.Write("start", InstallationId(), {{"app_id", _appId}});
    ReportConversion().Forget();
}

Engine::Task<> Attribution::ReportConversion() {
    co_await Engine::NextFrame();
    // Looked at after the frame has passed, so the listener set by then is the one that hears.
    if (!_listener) {
        co_return;
    }
    // A missing key is reported before a missing connection when both apply.
    if (_developerKey.empty()) {
        _listener->onConversionDataFail("there is no developer key");
    } else if (!IsOnline()) {
        _listener->onConversionDataFail("there is no connection");
    } else {
        _listener->onConversionDataSuccess("organic");
    }
}

void Attribution::SendEvent(std::string_view name, const ValueMap& values) {
    _journal.Write("event", name, values);
}

void Attribution::LogAdRevenue(const AdRevenue& revenue, ValueMap values) {
    // The values are the caller's copy, so adding the revenue's fields does not change the
    // original.
    values.Set("mediation_network", revenue.MediationNetwork);
    values.Set("currency", revenue.Currency);
    values.Set("revenue", revenue.Revenue);
    _journal.Write("ad_revenue", revenue.MonetizationNetwork, values);
}

void Attribution::Log(std::string_view source, const std::string& text) {
    _journal.Write("log", source, {{"text", text}});
}

}  // namespace Platform
