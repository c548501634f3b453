/*
 * Checks when the game may ask for a store rating. A test arms the prompt, opens it and answers
 * through its buttons, then asks the service whether the prompt may be shown again. Once the
 * player counts as having rated, arming it has no effect.
 */
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/PlayTest.h"

namespace {

using PlayerService::InAppReviewService;

class ReviewTest : public Testing::PlayTest {
protected:
    void Prompt() {
        InAppReviewService().ResetCanShowModal();
        // A failed ASSERT leaves just this helper, and the test that called it goes on.
        ASSERT_TRUE(InAppReviewService().CanShowInAppRating());
        UIService::OpenModal(UI::ModalType::modal_in_app_review);
        Settle();
    }
};

TEST_F(ReviewTest, ThePlayerIsAskedOnceForEachArmingUntilTheyRate) {
    Start();
    EXPECT_FALSE(InAppReviewService().CanShowInAppRating());
    Prompt();
    Inspect("review_prompt");
    Tap("modal_in_app_review/laterBtn");
    EXPECT_FALSE(InAppReviewService().CanShowInAppRating());

    Prompt();
    Tap("modal_in_app_review/rateBtn");
    Tap("store_review/star4Btn");
    Inspect("store_review");
    Tap("store_review/submitBtn");
    EXPECT_FALSE(Shows("store_review"));
    EXPECT_THAT(data.Read("review.json"), testing::HasSubstr(R"("stars": 4)"));

    Start();
    // Armed again after a restart, so a refusal here shows that the rating was saved.
    InAppReviewService().ResetCanShowModal();
    EXPECT_FALSE(InAppReviewService().CanShowInAppRating());
}

TEST_F(ReviewTest, OfflineNoPageOpensButThePlayerCountsAsHavingRated) {
    Start();
    game->Execute("network off");
    Prompt();
    Tap("modal_in_app_review/rateBtn");
    EXPECT_FALSE(Shows("store_review"));
    InAppReviewService().ResetCanShowModal();
    EXPECT_FALSE(InAppReviewService().CanShowInAppRating());
}

}  // namespace
