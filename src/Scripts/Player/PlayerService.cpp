/*
 * Hands out the services from one registry that the application keeps. Whichever accessor is
 * called first builds it: all fifteen services are added, then all are set up. Later calls only
 * look up a service by its type. The effect service and the developer mode stay outside the
 * registry, as instances of the application itself.
 */
#include "Scripts/Player/PlayerService.h"

#include "Engine/Application.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/GiftCode/GiftCodeService.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/ServiceRegistry.h"
#include "Scripts/Setting/SettingService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Tutorial/TutorialService.h"

namespace PlayerService {
namespace {

// A type of its own, under which the application can keep the flag. It is never saved, so each run
// starts with false.
struct DeveloperMode {
    bool IsOn = false;
};

// Can be entered again while it is still building, because a service's SetUp may call any accessor
// of this namespace. The inner call then finds the registry below and returns it as it is, and Get
// sets up the requested service on the spot.
Player::ServiceRegistry& Registry() {
    if (auto* registry = Engine::App().FindInstance<Player::ServiceRegistry>()) {
        return *registry;
    }
    auto& registry = Engine::App().Instance<Player::ServiceRegistry>();
    // The order of these lines is the order of AllServices and of the set-up, and the header
    // promises that it matches the accessors. A service that is missing here makes its accessor
    // throw, as the registry looks it up with at().
    registry.Add<Authentication::AuthService>();
    registry.Add<Ads::AdsService>();
    registry.Add<Money::MoneyService>();
    registry.Add<Campaign::CampaignService>();
    registry.Add<Item::ItemService>();
    registry.Add<Dungeon::DungeonService>();
    registry.Add<MainQuest::MainQuestService>();
    registry.Add<Tutorial::TutorialService>();
    registry.Add<Shop::ShopService>();
    registry.Add<Setting::SettingService>();
    registry.Add<GiftCode::GiftCodeService>();
    registry.Add<Booster::BoosterService>();
    registry.Add<DailyQuest::DailyQuestService>();
    registry.Add<Pet::PetService>();
    registry.Add<InAppReview::InAppReviewService>();
    // Must follow the last Add: the set-up of one service may ask for any other, which needs its
    // slot by then.
    registry.SetUpAll();
    return registry;
}

}  // namespace

const std::vector<Player::PlayerServiceBase*>& AllServices() {
    return Registry().All();
}

// The type's COLLECTION_NAME finds the slot, as in the accessors below. Called during another
// service's set-up, this may first run the set-up of the service it returns.
Authentication::AuthService& AuthService() {
    return Registry().Get<Authentication::AuthService>();
}

Ads::AdsService& AdsService() {
    return Registry().Get<Ads::AdsService>();
}

Money::MoneyService& MoneyService() {
    return Registry().Get<Money::MoneyService>();
}

Campaign::CampaignService& CampaignService() {
    return Registry().Get<Campaign::CampaignService>();
}

Item::ItemService& ItemService() {
    return Registry().Get<Item::ItemService>();
}

Dungeon::DungeonService& DungeonService() {
    return Registry().Get<Dungeon::DungeonService>();
}

MainQuest::MainQuestService& MainQuestService() {
    return Registry().Get<MainQuest::MainQuestService>();
}

Tutorial::TutorialService& TutorialService() {
    return Registry().Get<Tutorial::TutorialService>();
}

Shop::ShopService& ShopService() {
    return Registry().Get<Shop::ShopService>();
}

Setting::SettingService& SettingService() {
    return Registry().Get<Setting::SettingService>();
}

GiftCode::GiftCodeService& GiftCodeService() {
    return Registry().Get<GiftCode::GiftCodeService>();
}

Booster::BoosterService& BoosterService() {
    return Registry().Get<Booster::BoosterService>();
}

DailyQuest::DailyQuestService& DailyQuestService() {
    return Registry().Get<DailyQuest::DailyQuestService>();
}

Pet::PetService& PetService() {
    return Registry().Get<Pet::PetService>();
}

InAppReview::InAppReviewService& InAppReviewService() {
    return Registry().Get<InAppReview::InAppReviewService>();
}

// Does not touch the registry, so asking for effects loads no saved collection.
Effect::EffectService& EffectService() {
    return Engine::App().Instance<Effect::EffectService>();
}

bool IsCheating() {
    return Engine::App().Instance<DeveloperMode>().IsOn;
}

// The flag is switched before the message, so a subscriber that calls IsCheating gets the new
// state. OnUseCheat follows in both directions: a first call turns the mode on, a second turns it
// off, and each reports the use.
void ChangeCheatStatus() {
    Engine::App().Instance<DeveloperMode>().IsOn = !IsCheating();
    MessageExtension::Pub(MessagePubSub::MessageId::cheat_status_change);
    AuthService().OnUseCheat();
}

}  // namespace PlayerService
