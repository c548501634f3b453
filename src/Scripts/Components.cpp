#include "Scripts/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Ads/Components.h"
#include "Scripts/Authentication/Components.h"
#include "Scripts/Booster/Components.h"
#include "Scripts/Campaign/Components.h"
#include "Scripts/Character/Components.h"
#include "Scripts/Cheat/Components.h"
#include "Scripts/DailyQuest/Components.h"
#include "Scripts/Dungeon/Components.h"
#include "Scripts/GiftCode/Components.h"
#include "Scripts/InAppReview/Components.h"
#include "Scripts/Item/Components.h"
#include "Scripts/MainQuest/Components.h"
#include "Scripts/Money/Components.h"
#include "Scripts/MyAppsflyer/Components.h"
#include "Scripts/Notification/Components.h"
#include "Scripts/Orvane/Runtime/Components.h"
#include "Scripts/Orvane/Service/UIController.h"
#include "Scripts/Pet/Components.h"
#include "Scripts/Player/Components.h"
#include "Scripts/Pooling/Components.h"
#include "Scripts/Preview/Components.h"
#include "Scripts/Setting/Components.h"
#include "Scripts/Sound/Components.h"
#include "Scripts/TimeManager/Components.h"
#include "Scripts/Tutorial/Components.h"
#include "Scripts/UI/Components.h"
#include "Scripts/UnlockFeature/Components.h"
#include "Scripts/Utils/Components.h"

namespace Game {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    DailyQuest::RegisterComponents(registry);
    MainQuest::RegisterComponents(registry);
    Notification::RegisterComponents(registry);
    Campaign::RegisterComponents(registry);
    Ads::RegisterComponents(registry);
    Authentication::RegisterComponents(registry);
    InAppReview::RegisterComponents(registry);
    MyAppsflyer::RegisterComponents(registry);
    Item::RegisterComponents(registry);
    Pet::RegisterComponents(registry);
    Preview::RegisterComponents(registry);
    Cheat::RegisterComponents(registry);
    GiftCode::RegisterComponents(registry);
    Money::RegisterComponents(registry);
    Booster::RegisterComponents(registry);
    Dungeon::RegisterComponents(registry);
    Character::RegisterComponents(registry);
    Orvane::RegisterComponents(registry);
    registry.Add<UI::UIController>();
    Player::RegisterComponents(registry);
    Setting::RegisterComponents(registry);
    Pooling::RegisterComponents(registry);
    Sound::RegisterComponents(registry);
    TimeManager::RegisterComponents(registry);
    Tutorial::RegisterComponents(registry);
    UI::RegisterComponents(registry);
    UnlockFeature::RegisterComponents(registry);
    Utils::RegisterComponents(registry);
}

}  // namespace Game
