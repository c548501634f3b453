#pragma once

#include <vector>

// clang-format off
namespace Ads { class AdsService; }
namespace Authentication { class AuthService; }
namespace Booster { class BoosterService; }
namespace Campaign { class CampaignService; }
namespace DailyQuest { class DailyQuestService; }
namespace Dungeon { class DungeonService; }
namespace Effect { class EffectService; }
namespace GiftCode { class GiftCodeService; }
namespace InAppReview { class InAppReviewService; }
namespace Item { class ItemService; }
namespace MainQuest { class MainQuestService; }
namespace Money { class MoneyService; }
namespace Pet { class PetService; }
namespace Player { class PlayerServiceBase; }
namespace Setting { class SettingService; }
namespace Shop { class ShopService; }
namespace Tutorial { class TutorialService; }
// clang-format on

/// The way to every service that keeps a part of the player's progress. The first use of any creates them all.
namespace PlayerService {

/// In the order of the accessors below.
const std::vector<Player::PlayerServiceBase*>& AllServices();

Authentication::AuthService& AuthService();
Ads::AdsService& AdsService();
Money::MoneyService& MoneyService();
Campaign::CampaignService& CampaignService();
Item::ItemService& ItemService();
Dungeon::DungeonService& DungeonService();
MainQuest::MainQuestService& MainQuestService();
Tutorial::TutorialService& TutorialService();
Shop::ShopService& ShopService();
Setting::SettingService& SettingService();
GiftCode::GiftCodeService& GiftCodeService();
Booster::BoosterService& BoosterService();
DailyQuest::DailyQuestService& DailyQuestService();
Pet::PetService& PetService();
InAppReview::InAppReviewService& InAppReviewService();

/// Saves nothing, so it is made on its own first use and is not among AllServices.
Effect::EffectService& EffectService();

/// The developer mode, which lasts for this run only.
bool IsCheating();
/// Switches the developer mode, and marks the account as a cheater for good.
void ChangeCheatStatus();

}  // namespace PlayerService
