/*
 * Runs the pet screen, where the panel shows the chosen pet and the grid scrolls to the equipped
 * one. Initialize fills the panel at once and starts a task that waits for the layout, announces
 * the selection and scrolls. A click on a cell changes the pet in the panel, while a summon only
 * refreshes it.
 */
#include "Scripts/Pet/UI/ScreenPet.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/ScrollView.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Pet/UI/PetShowingDetail.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Utils/UtilityGame.h"

namespace Pet {

using PetConstant::PET_EQUIP_NONE;
using UI::ModalType;

ScreenPet::ScreenPet()
    : SummonScreen("petElementSample", ModalType::modal_pet_total_buffs, ModalType::modal_pet_rate) {}

void ScreenPet::Bind(Engine::Fields& fields) {
    SummonScreen::Bind(fields);
    fields.Add("petShowingDetail", petShowingDetail);
    fields.Add("petScroll", petScroll);
}

Engine::Task<> ScreenPet::Initialize(Orvane::Args args) {
    co_await SummonScreen::Initialize(std::move(args));
    // The selection is announced only once the screen has settled, but the panel is not left blank until then.
    petShowingDetail->InitData(PlayerService::PetService().GetPetEquippingId());
    // Not awaited, so Initialize finishes without waiting for the scroll.
    ScrollToEquipPetOrHighestPet().Forget();
}

// True if the hand was shown. It is not shown when the panel already has a pet or the grid has no
// cell.
Engine::Task<bool> ScreenPet::ShowTutorialHandAtPetElement() {
    co_await tutorialHand->WaitFrames(SETTLE_FRAMES);
    const auto cells = Cells();
    if (petShowingDetail->PetId() != PET_EQUIP_NONE || cells.empty()) {
        co_return false;
    }
    // The cell carries the hand: the grid itself would lay it out as one more cell.
    Engine::SceneObject& first = cells.front()->Node();
    PointAt(first, UI::TutorialHandDirection::right_up, first);
    co_return true;
}

Engine::Task<> ScreenPet::ShowTutorialHandAtEquipButton() {
    co_await tutorialHand->WaitFrames(SETTLE_FRAMES);
    PointAt(petShowingDetail->EquipButton(), UI::TutorialHandDirection::left_up, Node());
}

Collectible::CollectibleService& ScreenPet::Service() const {
    return PlayerService::PetService();
}

void ScreenPet::OnElementClick(int petId) {
    petShowingDetail->InitData(petId);
    // Sent after the panel has changed, so that a listener finds the new pet in it.
    MessageExtension::Pub(MessagePubSub::MessageId::pet_selected);
}

void ScreenPet::OnSummoned() {
    petShowingDetail->ReloadData();
}

Engine::Task<> ScreenPet::ScrollToEquipPetOrHighestPet() {
    co_await Engine::DelayFrames(SETTLE_FRAMES);
    // Read after the wait, so that a pet equipped meanwhile counts.
    const int equippedId = PlayerService::PetService().GetPetEquippingId();
    OnElementClick(equippedId);
    for (const Collectible::CollectibleElement* cell : Cells()) {
        // With no pet equipped the first cell matches at once; otherwise the loop runs on to the
        // equipped pet's cell, and without a match nothing scrolls.
        if (equippedId == PET_EQUIP_NONE || cell->Id() == equippedId) {
            UtilityGame::ScrollToCenter(*petScroll, cell->Node(), UtilityGame::VERTICAL);
            break;
        }
    }
}

}  // namespace Pet
