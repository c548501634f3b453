/*
 * Fills the card from a record and the catalogue, and fills it again when its own id is enhanced.
 * InitData sets the id and the click action that the two handlers use.
 */
#include "Scripts/Collectible/UI/CollectibleElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Collectible/CollectibleService.h"
#include "Scripts/Collectible/UI/Wording.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"

namespace Collectible {

void CollectibleElement::Bind(Engine::Fields& fields) {
    fields.Add("panelIcon", panelIcon);
    // The field name differs by kind and comes from the constructor.
    fields.Add(_iconField, icon);
    fields.Add("levelTxt", levelTxt);
    fields.Add("fragmentFill", fragmentFill);
    fields.Add("fragmentTxt", fragmentTxt);
    fields.Add("clickBtn", clickBtn);
    fields.AddOptional("notiGo", notiGo);
}

void CollectibleElement::OnCreate() {
    clickBtn->OnClick.Add(this, &CollectibleElement::OnClickBtn);
    MessageExtension::Sub(this, Service().Kind().EnhancedMessage, &CollectibleElement::OnEnhanced);
}

void CollectibleElement::InitData(const OwnedRecord& record, ClickAction onClickAction) {
    _onClickAction = std::move(onClickAction);
    _id = record.Id;

    const Catalogue& config = Service().Config();
    const int need = config.GetLevelFragmentNeed(record.Level);
    panelIcon->Sprite = LoadIconService::LoadPanelRarity(config.GetRarityType(_id));
    icon->Sprite = LoadIconService::LoadIcon(Service().Kind().ResourceType, _id);
    levelTxt->SetText(LocalizeService::GetLocalizedString(LocalizeConstant::LV_X, record.Level));
    ShowProgress(*fragmentFill, *fragmentTxt, record.Number, need);
    if (notiGo) {
        // The level has to be tested too, since the catalogue names a cost even for the highest
        // level, where nothing can be bought.
        notiGo->SetActive(record.Level < CollectibleConstant::MAX_LEVEL && record.Number >= need);
    }
}

void CollectibleElement::OnEnhanced(int id) {
    // The message reaches the cards of other ids as well, so each one reacts to its own id only.
    if (const OwnedRecord* record = Service().Find(id); record && id == _id) {
        // The action is passed by value, so InitData moves a copy back into the member and the
        // click keeps working.
        InitData(*record, _onClickAction);
    }
}

void CollectibleElement::OnClickBtn() const {
    if (_onClickAction) {
        _onClickAction(_id);
    }
}

}  // namespace Collectible
