#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Clock.h"

#include <optional>

namespace Platform {

enum class ReviewErrorCode { no_error, error_launching_flow };

/// A review flow that is ready to be launched.
struct ReviewInfo {
    Engine::DateTime RequestedAt;
};

/// The store's review flow: a page on which the player gives one to five stars, which are kept in review.json.
class StoreReview final : public Engine::Object {
public:
    /// None when there is no connection.
    Engine::Task<std::optional<ReviewInfo>> RequestReviewFlow();
    /// Completes when the page has been closed, and does not tell whether the player rated.
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info);
};

}  // namespace Platform
