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
    if (!shop.IsSpecialPackCanActive(type)) {
        OnCountFinish();
        return;
    }
    const ShopSpecialPackCsv& pack = *shop.Config().GetFirstSpecialPackOf(type);
    remainTimeUI->Node().SetActive(pack.duration != ShopConstant::ENDLESS);
    remainTimeUI->InitData(shop.GetSpecialPackRemainTime(pack).Remaining, [this] { OnCountFinish(); });
}

void SpecialPackSuggestButton::OnClickButton() {
    if (_onClickAction) {
        _onClickAction();
    }
}

void SpecialPackSuggestButton::OnCountFinish() {
    Node().SetActive(false);
}

}  // namespace Shop
