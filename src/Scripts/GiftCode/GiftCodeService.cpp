/*
 * Loads the table with the code at set-up and compares the typed text with it. A match flips the
 * cheat state in PlayerService and shows a toast; the other outcomes only return a code for the
 * caller to show.
 */
#include "Scripts/GiftCode/GiftCodeService.h"

#include "Scripts/GiftCode/GiftCodeConfigData.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

namespace GiftCode {

void GiftCodeService::SetUp() {
    _giftCodeConfigData = LoadResourceService::LoadCsv<GiftCodeConfigData>();
    PersistedService::SetUp();
}

Base::ResultCode GiftCodeService::OnClaimGiftCode(std::string_view giftCode) const {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    // Tested before the comparison, so that blank input cannot match a blank code.
    if (giftCode.empty()) {
        return {Base::LogicCode::GIFT_CODE_IS_EMPTY};
    }
    if (giftCode != _giftCodeConfigData->config.cheatGiftCode) {
        return {Base::LogicCode::GIFT_CODE_NOT_HAVE};
    }
    PlayerService::ChangeCheatStatus();
    // Asked after the switch, so the toast names the new state.
    UIService::ShowToastNotification(PlayerService::IsCheating() ? "Cheat ACTIVE" : "Cheat NOT ACTIVE");
    return {};
}

}  // namespace GiftCode
