/*
 * Plays a local rewarded ad and reports each stage through events. The public methods start tasks
 * that nobody awaits, so the events are the only way to learn how they ended. One loaded ad unit
 * is remembered at a time: RunLoad sets it, and RunShow uses it up before Play runs the countdown.
 * Play returns an outcome, and RunShow turns that into the closing events.
 */
#include "Platform/AdMediation.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Platform/Online.h"
#include "Platform/Overlay.h"

#include <cmath>
#include <utility>

namespace Platform {
namespace {

constexpr const char* NETWORK = "local";

}  // namespace

AdMediation::AdMediation() = default;
// Defined here because destroying the banner needs the complete Overlay, which the header only
// declares.
AdMediation::~AdMediation() = default;

void AdMediation::Initialize(std::string sdkKey, std::string userId) {
    _userId = std::move(userId);
    RunInitialize(!sdkKey.empty()).Forget();
}

Engine::Task<> AdMediation::RunInitialize(bool hasKey) {
    co_await Engine::NextFrame();
    // Without a key this stays false, and each later load fails.
    _isInitialized = hasKey;
    Initialized.Invoke(_isInitialized);
}

void AdMediation::LoadRewardedAd(std::string adUnitId) {
    RunLoad(std::move(adUnitId)).Forget();
}

Engine::Task<> AdMediation::RunLoad(std::string adUnitId) {
    co_await Engine::NextFrame();
    if (_isInitialized && !adUnitId.empty() && IsOnline()) {
        _loadedAdUnit = adUnitId;
        Loaded.Invoke();
    } else {
        // An ad unit loaded earlier stays loaded when a later load fails.
        LoadFailed.Invoke();
    }
}

bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    // The check for empty keeps an empty id from matching the state in which nothing is loaded.
    return !_loadedAdUnit.empty() && _loadedAdUnit == adUnitId && IsOnline();
}

void AdMediation::ShowRewardedAd(std::string adUnitId, std::string placement) {
    RunShow({.NetworkName = NETWORK, .Placement = std::move(placement), .AdUnitIdentifier = std::move(adUnitId)})
        .Forget();
}

Engine::Task<> AdMediation::RunShow(AdInfo ad) {
    Outcome outcome = Outcome::failed;
    if (IsRewardedAdReady(ad.AdUnitIdentifier)) {
        // Cleared before playing, so a second show during the ad finds nothing ready and ends in
        // DisplayFailed.
        _loadedAdUnit.clear();
        // Play's locals are gone once it has returned, so the time scale is restored before the
        // events below are raised.
        outcome = co_await Play(ad);
    } else {
        co_await Engine::NextFrame();
    }

    if (outcome == Outcome::failed) {
        DisplayFailed.Invoke();
        co_return;
    }
    if (outcome == Outcome::watched) {
        RewardReceived.Invoke();
    }
    Hidden.Invoke();
}

Engine::Task<AdMediation::Outcome> AdMediation::Play(AdInfo ad) {
    Engine::Clock& clock = Engine::App().Time();
    Overlay overlay("rewarded_ad");
    const Engine::ScopeExit release([&clock, held = std::exchange(clock.TimeScale, 0.0f)] {
        // A time scale that the game has set in the meantime stands.
        clock.TimeScale = clock.TimeScale == 0 ? held : clock.TimeScale;
    });
    overlay.Get<Engine::Button>("posterBtn").OnClick.Add(this, [this] { Clicked.Invoke(); });
    const Engine::Task<std::string> closed = overlay.WaitForTap({"closeBtn"});
    // Measured in real time, because the game's own time scale is 0 during the ad.
    const double end = clock.RealTime() + AD_SECONDS;

    co_await Engine::NextFrame();
    ++_adsShown;
    Displayed.Invoke();
    RevenuePaid.Invoke(ad);

    while (clock.RealTime() < end) {
        if (closed.IsDone() || !IsOnline()) {
            // A tap on the close button counts before a lost connection when both are found in the
            // same frame. A lost connection ends in DisplayFailed, even though Displayed and
            // RevenuePaid were already raised.
            co_return closed.IsDone() ? Outcome::closed : Outcome::failed;
        }
        const auto left = static_cast<float>(end - clock.RealTime());
        // Rounded up, so the count never shows 0 while the ad runs: with 3.2 of 5 seconds left it
        // reads 4, and the bar is filled to 0.36.
        overlay.Get<Engine::Text>("countdownTxt").SetText(std::to_string(static_cast<int>(std::ceil(left))));
        overlay.Get<Engine::Image>("progressFill").FillAmount = 1 - left / AD_SECONDS;
        co_await Engine::NextFrame();
    }
    co_return Outcome::watched;
}

void AdMediation::ShowBanner(std::string adUnitId, Engine::Color background) {
    // A further call replaces the strip that is there.
    _banner = std::make_unique<Overlay>("ad_banner");
    _banner->Get<Engine::Image>("strip").Color = background;
    BannerRevenuePaid.Invoke({.NetworkName = NETWORK, .AdUnitIdentifier = std::move(adUnitId)});
}

void AdMediation::ShowMediationDebugger() {
    RunDebugger().Forget();
}

Engine::Task<> AdMediation::RunDebugger() {
    Overlay page("ad_debugger");
    const auto tick = [&page](std::string_view row, bool isSo) {
        page.Get<Engine::Image>(std::string{row} + "/yes").Node().SetActive(isSo);
        page.Get<Engine::Image>(std::string{row} + "/no").Node().SetActive(!isSo);
    };
    // The state is read once, when the page opens; the page does not follow later changes.
    tick("started", _isInitialized);
    tick("connected", IsOnline());
    tick("loaded", !_loadedAdUnit.empty());
    tick("consent", _hasUserConsent);
    page.Get<Engine::Text>("user/valueTxt").SetText(_userId);
    page.Get<Engine::Text>("shown/valueTxt").SetText(std::to_string(_adsShown));
    co_await page.WaitForTap({"closeBtn"});
}

}  // namespace Platform
