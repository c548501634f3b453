/*
 * Fills the dialog once, when it opens: the effects from the subclass's Service() are combined,
 * then written as one list.
 */
#include "Scripts/Collectible/UI/TotalBuffsModal.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Collectible/CollectibleService.h"
#include "Scripts/Collectible/UI/Wording.h"
#include "Scripts/Effect/EffectHelper.h"

namespace Collectible {

void TotalBuffsModal::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    fields.Add("contentTxt", contentTxt);
    fields.Add("emptyObj", emptyObj);
}

Engine::Task<> TotalBuffsModal::Initialize(Orvane::Args) {
    const std::vector<Effect::EffectData> totals = EffectHelper::CombineEffects(Service().GetEffectsSummary());
    contentTxt->SetText(ListEffects(totals));
    // Tests the combined list, so emptyObj shows exactly when contentTxt has been given no lines.
    emptyObj->SetActive(totals.empty());
    return {};
}

}  // namespace Collectible
