#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/StoreReview.h"

#include <optional>

namespace InAppReview {

/// Prepares the store's review flow and launches it. Reach it through SingleBehaviour::Of.
class InAppReviewManager final : public Engine::Component {
public:
    void PrepareReview();
    /// Uses up the prepared flow; does nothing without one.
    void Rate();

private:
    Engine::Task<> RequestFlow();
    Engine::Task<> LaunchFlow(Platform::ReviewInfo info);

    Platform::StoreReview _reviewManager;
    std::optional<Platform::ReviewInfo> _playReviewInfo;
};

}  // namespace InAppReview
