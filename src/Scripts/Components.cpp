/*
 * Passes one component registry through the features' own registration functions, so that a single
 * call from outside reaches them all. The functions share a name and are told apart by their
 * namespaces. Nothing but the registry passes between them, and nothing is kept here once the last
 * one returns.
 */
#include "Scripts/Components.h"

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
#include "Scripts/Pet/Components.h"
#include "Scripts/Player/Components.h"
#include "Scripts/Pooling/Components.h"
#include "Scripts/Preview/Components.h"
#include "Scripts/Setting/Components.h"
#include "Scripts/Shop/Components.h"
#include "Scripts/Sound/Components.h"
#include "Scripts/TimeManager/Components.h"
#include "Scripts/Tutorial/Components.h"
#include "Scripts/UI/Components.h"
#include "Scripts/UnlockFeature/Components.h"
#include "Scripts/Utils/Components.h"

namespace Game {

// A new feature needs its include above and its call here; with the include alone the code still
// compiles, but its components are not added. Keep the namespace on every call: a bare
// RegisterComponents(registry) would find this very function first and recurse without end.
void RegisterComponents(Engine::ComponentRegistry& registry) {
    Ads::RegisterComponents(registry);
    Authentication::RegisterComponents(registry);
    Booster::RegisterComponents(registry);
    Campaign::RegisterComponents(registry);
    Character::RegisterComponents(registry);
    Cheat::RegisterComponents(registry);
    DailyQuest::RegisterComponents(registry);
    Dungeon::RegisterComponents(registry);
    GiftCode::RegisterComponents(registry);
    InAppReview::RegisterComponents(registry);
    // SummonScreen and TotalBuffsModal in Collectible have pure virtual functions, so they cannot
    // be created themselves; what gets registered has to be a concrete subclass.
    Item::RegisterComponents(registry);
    MainQuest::RegisterComponents(registry);
    Money::RegisterComponents(registry);
    MyAppsflyer::RegisterComponents(registry);
    Notification::RegisterComponents(registry);
    Orvane::RegisterComponents(registry);
    Pet::RegisterComponents(registry);
    Player::RegisterComponents(registry);
    Shop::RegisterComponents(registry);
    Setting::RegisterComponents(registry);
    Pooling::RegisterComponents(registry);
    Preview::RegisterComponents(registry);
    Setting::RegisterComponents(registry);
    Sound::RegisterComponents(registry);
    TimeManager::RegisterComponents(registry);
    Tutorial::RegisterComponents(registry);
    UI::RegisterComponents(registry);
    UnlockFeature::RegisterComponents(registry);
    Utils::RegisterComponents(registry);
}

}  // namespace Game
