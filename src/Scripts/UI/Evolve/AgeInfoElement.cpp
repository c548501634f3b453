/*
 * Shows one age from its id alone: the same number picks both the icon and the name, so the two
 * stay in step.
 */
#include "Scripts/UI/Evolve/AgeInfoElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"

#include <fmt/format.h>

namespace UI {

void AgeInfoElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("ageIcon", ageIcon);
    fields.Add("ageNameTxt", ageNameTxt);
}

void AgeInfoElement::InitData(int ageId) {
    ageIcon->Sprite = LoadIconService::LoadAgeIcon(ageId);
    // For age 3 the key is "age_name_3".
    ageNameTxt->SetText(LocalizeService::GetLocalizedString(fmt::format("age_name_{}", ageId)));
}

}  // namespace UI
