/*
 * Fills one panel of the conflict dialog with the figures of one saved game. Bind ties the members
 * to the template's fields by name, and InitData writes through them, so Bind has to come first.
 * The panel keeps no copy of the game, and a further InitData overwrites what is shown.
 */
#include "Scripts/Authentication/UI/DataConflictElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Resource/BigNumber.h"

#include <fmt/chrono.h>

namespace Authentication {
namespace {

std::string InLocalTime(Engine::DateTime time) {
    // Rounds towards the earlier second, so 12:00:00.9 gives 12:00:00; the conversion to the
    // device's time zone follows in fmt::localtime.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(seconds));
}

}  // namespace

void DataConflictElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("gemTxt", gemTxt);
    fields.Add("ageTxt", ageTxt);
    fields.Add("questIdTxt", questIdTxt);
    fields.Add("lastTimeSaveTxt", lastTimeSaveTxt);
    fields.Add("ageIcon", ageIcon);
}

void DataConflictElement::InitData(const Resource::BigNumber& gem, int ageId, int questId, bool haveSaveTime,
                                   Engine::DateTime lastTimeSave) {
    using LocalizeService::GetLocalizedString;
    // Rounded down, so that the panel does not promise more gems than the save holds.
    gemTxt->SetText(gem.GetValueTextInNormal(false, Resource::Rounding::down));
    ageTxt->SetText(GetLocalizedString(fmt::format(LocalizeConstant::AGE_NAME, ageId)));
    ageIcon->Sprite = LoadIconService::LoadAgeIcon(ageId);
    questIdTxt->SetText(fmt::format("{0} {1}", GetLocalizedString(LocalizeConstant::QUEST), questId));
    // The text is set in both cases, so a panel without a save time is cleared instead of keeping
    // an older line.
    lastTimeSaveTxt->SetText(haveSaveTime ? fmt::format("{0}: {1}", GetLocalizedString(LocalizeConstant::LAST_SAVE),
                                                        InLocalTime(lastTimeSave))
                                          : "");
}

}  // namespace Authentication
