#pragma once

#include "Scripts/InAppReview/PlayerInAppReviewCollection.h"
#include "Scripts/Player/PersistedService.h"

namespace InAppReview {

/// Decides when the player is asked to rate the game: once after each proud moment, until they have agreed to.
class InAppReviewService final
    : public Player::PersistedService<PlayerInAppReviewCollection, Player::PlayerCollectionName::player_in_app_review> {
public:
    /// Arms the prompt, for this run.
    void ResetCanShowModal() { _canShowRatting = true; }
    /// Disarms it.
    void OnShowModalRating() { _canShowRatting = false; }
    /// When it is true the store's flow is being prepared, and the caller opens modal_in_app_review.
    bool CanShowInAppRating();
    /// The player counts as having rated, whether or not the store's flow can be shown.
    void OnRateApp();

private:
    bool _canShowRatting = false;
};

}  // namespace InAppReview
