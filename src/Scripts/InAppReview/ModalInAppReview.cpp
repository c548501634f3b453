/*
 * Connects the dialog's two buttons: one records the rating through InAppReviewService and closes
 * the dialog, the other only closes it.
 */
#include "Scripts/InAppReview/ModalInAppReview.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"

namespace InAppReview {

void ModalInAppReview::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("rateBtn", rateBtn);
    fields.Add("laterBtn", laterBtn);
}

void ModalInAppReview::OnCreate() {
    Modal::OnCreate();
    rateBtn->OnClick.Add(this, &ModalInAppReview::OnClickRate);
    laterBtn->OnClick.Add(this, &ModalInAppReview::OnClickLater);
}

void ModalInAppReview::OnEnable() {
    Modal::OnEnable();
    // Done on showing and not on an answer, so however the dialog is closed, it waits for the next
    // ResetCanShowModal.
    PlayerService::InAppReviewService().OnShowModalRating();
}

void ModalInAppReview::OnClickRate() {
    PlayerService::InAppReviewService().OnRateApp();
    UIService::CloseModal(Node());
}

void ModalInAppReview::OnClickLater() {
    // Rated stays false, so the player can be asked again once the prompt is rearmed.
    UIService::CloseModal(Node());
}

}  // namespace InAppReview
