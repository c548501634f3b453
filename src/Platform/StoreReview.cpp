/*
 * Lets the player rate the game on an overlay page and hands the rating to the save folder's
 * writer. The request comes first and stamps the time; the launch takes that stamp and writes it
 * beside the stars. Both check the connection for themselves, since it can drop between the two
 * calls.
 */
#include "Platform/StoreReview.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Platform/Online.h"
#include "Platform/Overlay.h"
#include "Platform/SaveFiles.h"
#include "Platform/Value.h"

#include <fmt/format.h>

#include <system_error>

namespace Platform {
namespace {

constexpr int MOST_STARS = 5;

/// 0 when the player would rather not say.
Engine::Task<int> AskForStars() {
    Overlay page("store_review");
    int stars = 0;
    // The click handlers hold copies of this lambda, which refers to page and stars; both live in
    // the coroutine's frame and so outlast the wait for a tap.
    const auto choose = [&](int count) {
        stars = count;
        // Visits all the stars, so that a lower choice puts some out again: 2 after 4 leaves star1
        // and star2 lit.
        for (int star = 1; star <= MOST_STARS; ++star) {
            page.Get<Engine::Image>(fmt::format("star{}Btn/lit", star)).Node().SetActive(star <= count);
        }
        page.Get<Engine::Button>("submitBtn").Interactable = count > 0;
    };
    choose(0);
    for (int star = 1; star <= MOST_STARS; ++star) {
        page.Get<Engine::Button>(fmt::format("star{}Btn", star)).OnClick.Add(&page, [choose, star] { choose(star); });
    }
    const std::string tapped = co_await page.WaitForTap({"submitBtn", "cancelBtn"});
    co_return tapped == "submitBtn" ? stars : 0;
}

}  // namespace

Engine::Task<std::optional<ReviewInfo>> StoreReview::RequestReviewFlow() {
    co_await Engine::NextFrame();
    co_return IsOnline() ? std::optional{ReviewInfo{Engine::App().Time().UtcNow()}} : std::nullopt;
}

Engine::Task<ReviewErrorCode> StoreReview::LaunchReviewFlow(ReviewInfo info) {
    co_await Engine::NextFrame();
    if (!IsOnline()) {
        co_return ReviewErrorCode::error_launching_flow;
    }
    // Zero stars skips the writing and still ends in no_error.
    if (const int stars = co_await AskForStars()) {
        try {
            const ValueMap review{{"stars", std::int64_t{stars}}, {"time", info.RequestedAt}};
            Engine::App().FindInstance<SaveFiles>()->Write("review.json", review.ToJson());
        } catch (const std::system_error&) {
            co_return ReviewErrorCode::error_launching_flow;
        }
    }
    co_return ReviewErrorCode::no_error;
}

}  // namespace Platform
