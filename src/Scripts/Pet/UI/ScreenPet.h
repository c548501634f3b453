#pragma once

#include "Scripts/Collectible/UI/SummonScreen.h"

namespace Engine {
class ScrollView;
}

namespace Pet {

class PetShowingDetail;

/// The screen on which pets are summoned and looked at. A tap on one shows it in the panel above the grid, which begins
/// with the equipped pet.
class ScreenPet final : public Collectible::SummonScreen {
public:
    ScreenPet();

    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    /// Points at the first pet of the grid, unless the panel already shows one. Tells whether it did.
    Engine::Task<bool> ShowTutorialHandAtPetElement();
    Engine::Task<> ShowTutorialHandAtEquipButton();

private:
    Collectible::CollectibleService& Service() const override;
    void OnElementClick(int petId) override;
    /// The panel may show a pet that the summon gave fragments.
    void OnSummoned() override;
    Engine::Task<> ScrollToEquipPetOrHighestPet();

    Engine::Ref<PetShowingDetail> petShowingDetail;
    Engine::Ref<Engine::ScrollView> petScroll;
};

}  // namespace Pet
