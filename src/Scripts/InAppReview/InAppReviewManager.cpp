/*
 * Runs the store's review in two steps: PrepareReview requests a ReviewInfo in a routine and
 * stores it, and Rate takes it out and launches the flow.
 */
#include "Scripts/InAppReview/InAppReviewManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"

#include <utility>

namespace InAppReview {

void InAppReviewManager::PrepareReview() {
    StartRoutine(RequestFlow()).Forget();
}

void InAppReviewManager::Rate() {
    // Taking the info out means that a second Rate does nothing until another request succeeds.
    if (const auto info = std::exchange(_playReviewInfo, std::nullopt)) {
        StartRoutine(LaunchFlow(*info)).Forget();
    }
}

Engine::Task<> InAppReviewManager::RequestFlow() {
    // A request without a result leaves an info stored earlier in place.
    if (const auto info = co_await _reviewManager.RequestReviewFlow()) {
        _playReviewInfo = info;
    }
}

// By value, because the coroutine can outlive the local in Rate.
Engine::Task<> InAppReviewManager::LaunchFlow(Platform::ReviewInfo info) {
    const Platform::ReviewErrorCode error = co_await _reviewManager.LaunchReviewFlow(info);
    if (error != Platform::ReviewErrorCode::no_error) {
        Engine::Log::Error(Engine::EnumName(error));
    }
}

}  // namespace InAppReview
