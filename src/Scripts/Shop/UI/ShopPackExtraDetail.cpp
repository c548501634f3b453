/*
 * Gives a pack's card the look of its own template. Replace loads the template named after the
 * offer, removes the previous copy, puts the new one first among the card's children and passes it
 * the offer for its list of rewards.
 */
#include "Scripts/Shop/UI/ShopPackExtraDetail.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Shop/ShopCsv.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"

namespace Shop {

void ShopPackExtraDetail::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("moduleShowRewards", moduleShowRewards);
}

void ShopPackExtraDetail::InitData(const ShopOfferCsv& offer) {
    moduleShowRewards->InitData(offer.GetRewards());
}

void ShopPackExtraDetail::Replace(Engine::Ref<Engine::SceneObject>& current, Engine::SceneObject& card,
                                  std::string_view keyPrefix, const ShopOfferCsv& offer) {
    const std::string key = std::string{keyPrefix} + offer.name;
    const auto original = LoadResourceService::LoadAsset<Engine::SceneObject>(key);
    // Tested before the old copy is touched, so a missing template throws while the card still has
    // its present look.
    if (!original) {
        throw Engine::ContentError(offer.gameProductId, "there is no template " + key);
    }
    if (current) {
        current->SetActive(false);
        current->Destroy();
    }
    current = &Engine::App().Scene().Instantiate(*original, &card);
    current->SetSiblingIndex(0);
    // A template may lack this component; its copy is then shown as it is, without rewards being
    // filled in.
    if (auto* detail = current->GetComponent<ShopPackExtraDetail>()) {
        detail->InitData(offer);
    }
}

}  // namespace Shop
