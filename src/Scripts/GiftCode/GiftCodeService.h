#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/Player/PersistedService.h"

#include <string_view>

namespace GiftCode {

class GiftCodeConfigData;

/// No code grants anything, so there is nothing to remember but the player's id.
struct PlayerGiftCodeCollection final : Player::BasePlayerCollection {};

/// Answers the gift-code box. The one code that it knows switches the developer mode.
class GiftCodeService final
    : public Player::PersistedService<PlayerGiftCodeCollection, Player::PlayerCollectionName::player_gift_code> {
public:
    void SetUp() override;
    Base::ResultCode OnClaimGiftCode(std::string_view giftCode) const;

private:
    Engine::Ref<const GiftCodeConfigData> _giftCodeConfigData;
};

}  // namespace GiftCode
