/*
 * Ties a menu button to the first special pack of a type that is on sale. InitData stores the
 * click action, then either starts the countdown of that sale or, when there is none, hides the
 * button just as a finished countdown does.
 */
#include "Scripts/Shop/UI/SpecialPackSuggestButton.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/TimeManager/TimeRemainUI.h"

#include <utility>

namespace Shop {

void SpecialPackSuggestButton::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("remainTimeUI", remainTimeUI);
    fields.Add("clickBtn", clickBtn);
}

void SpecialPackSuggestButton::OnCreate() {
    clickBtn->OnClick.Add(this, &SpecialPackSuggestButton::OnClickButton);
}

void SpecialPackSuggestButton::InitData(SpecialPackType type, std::function<void()> clickAction) {
    _onClickAction = std::move(clickAction);
    const ShopService& shop = PlayerService::ShopService();
    for (const auto& [id, pack] : shop.GetAllShopSpecialPackData()) {
        if (const SaleTime sale = shop.GetSpecialPackRemainTime(pack); sale.IsOnSale && pack.specialPackType == type) {
            // An endless sale keeps its button but shows no time on it.
            remainTimeUI->Node().SetActive(pack.duration != ShopConstant::ENDLESS);
            // The id is captured by copy, because the countdown goes on asking after the loop
            // variable is gone.
            const auto remaining = [id] { return PlayerService::ShopService().GetSaleRemainTime(id); };
            remainTimeUI->InitData(remaining, [this] { OnCountFinish(); });
            return;
        }
    }
    OnCountFinish();
}

void SpecialPackSuggestButton::OnClickButton() {
    // The caller may pass an empty function, and calling one would throw std::bad_function_call.
    if (_onClickAction) {
        _onClickAction();
    }
}

void SpecialPackSuggestButton::OnCountFinish() {
    Node().SetActive(false);
}

}  // namespace Shop
