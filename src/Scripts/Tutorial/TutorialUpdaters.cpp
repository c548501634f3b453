/*
 * Holds the concrete sub-steps, each tying a hand on some screen to the messages that move it
 * along. Guides point the way to a screen, screen actions read their progress from the player's
 * services, and the campaign, dungeon and pet-equipping ones count messages. Opening a screen
 * shows the hand again, since the view may not have existed when the sub-step started.
 */
#include "Scripts/Tutorial/TutorialUpdaters.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Dungeon/UI/ModalDungeonSelectLevel.h"
#include "Scripts/Dungeon/UI/ScreenDungeon.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Item/UI/ScreenItem.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Pet/UI/ScreenPet.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/BuffFunctions/ActivityBuffFunctions.h"
#include "Scripts/UI/MainMenu/ActivityMainMenu.h"
#include "Scripts/UI/MainMenu/ScreenMainMenu.h"
#include "Scripts/UI/Upgrades/ScreenUpgrades.h"

namespace Tutorial {
namespace {

using MessagePubSub::MessageId;
using MessagePubSub::TutorialMessageId;
using UI::ScreenType;

constexpr int MENU_DELAY_FRAMES = 10;

/// Calls a hook of the live View, also one that lies covered in the stack; does nothing when there is none.
template <class View, class Hook, class... Arguments>
void Call(Hook hook, Arguments... arguments) {
    if (View* view = Engine::App().Scene().FindByType<View>(true)) {
        // A hook that takes time runs on by itself.
        static_cast<void>((view->*hook)(arguments...));
    }
}

bool IsBuffScreen(ScreenType screen) {
    return screen == ScreenType::screen_items || screen == ScreenType::screen_pets;
}

}  // namespace

void TutorialEnterCampaignUpdater::RegisterEvents() {
    Listen(MessageId::campaign_enter_battle, [this] { UpdateProgress(); });
    Listen<ScreenType>(TutorialMessageId::on_screen_open, [this](ScreenType opened) {
        if (opened == ScreenType::screen_main_menu && !IsComplete()) {
            ShowSoon().Forget();
        }
    });
}

Engine::Task<> TutorialEnterCampaignUpdater::ShowSoon() {
    co_await Engine::DelayFrames(MENU_DELAY_FRAMES);
    // Tested again, because a battle may have been entered during the wait.
    ShowUnlessComplete();
}

void TutorialEnterCampaignUpdater::TriggerCondition() {
    Call<UI::ScreenMainMenu>(&UI::ScreenMainMenu::ShowTutorialHandBattle);
}

void TutorialEnterCampaignUpdater::TriggerAfterFinish() {
    Call<UI::ScreenMainMenu>(&UI::ScreenMainMenu::HideTutorialHand);
}

// Neither branch counts progress; a hand hidden on arrival comes back when another screen opens.
void TutorialGuideUpdater::RegisterEvents() {
    Listen<ScreenType>(TutorialMessageId::on_screen_open, [this](ScreenType opened) {
        if (HasArrived(opened)) {
            TriggerAfterFinish();
        } else {
            TriggerCondition();
        }
    });
}

void TutorialGuideUpdater::TriggerCondition() {
    // No hand when the target is already open: its opening message, which would hide the hand, has
    // gone by.
    if (!UIService::IsScreenIsOpening(TargetScreenType())) {
        Point();
    }
}

// With pets as the target, opening items also counts as arrived, while opening the dungeons does
// not.
bool TutorialEnterMainMenuFunctionUpdater::HasArrived(ScreenType opened) const {
    // The bar reaches items and pets through the same button.
    return opened == TargetScreenType() || (IsBuffScreen(opened) && IsBuffScreen(TargetScreenType()));
}

void TutorialEnterMainMenuFunctionUpdater::Point() const {
    Call<UI::ActivityMainMenu>(&UI::ActivityMainMenu::ShowTutorialHand, TargetScreenType());
}

void TutorialEnterMainMenuFunctionUpdater::TriggerAfterFinish() {
    Call<UI::ActivityMainMenu>(&UI::ActivityMainMenu::HideTutorialHand);
}

void TutorialEnterBuffFunctionUpdater::Point() const {
    Call<UI::ActivityBuffFunctions>(&UI::ActivityBuffFunctions::ShowTutorialHand, TargetScreenType());
}

void TutorialEnterBuffFunctionUpdater::TriggerAfterFinish() {
    Call<UI::ActivityBuffFunctions>(&UI::ActivityBuffFunctions::HideTutorialHand);
}

// A closed screen has no hand to show, so each opening of the right screen tries again.
void TutorialScreenActionUpdater::RegisterEvents() {
    Listen<ScreenType>(TutorialMessageId::on_screen_open, [this](ScreenType opened) {
        if (opened == _screen) {
            ShowUnlessComplete();
        }
    });
    // After each success the progress is worked out anew; if it still falls short, the hand
    // returns.
    Listen(_success, [this] { TriggerAfterInitData(); });
}

void TutorialScreenActionUpdater::TriggerAfterInitData() {
    // Evaluates first, so that an action done before the sub-step began may finish it and no hand
    // appears.
    Evaluate();
    ShowUnlessComplete();
}

void TutorialEnhanceFoodProductionUpdater::Evaluate() {
    // Sets the level as the progress instead of adding it: level 3 read twice stays 3.
    UpdateProgressCustom(PlayerService::CampaignService().FoodProductionLevel());
}

void TutorialEnhanceFoodProductionUpdater::TriggerCondition() {
    Call<UI::ScreenUpgrades>(&UI::ScreenUpgrades::ShowTutorialHandFoodProduction);
}

void TutorialEnhanceFoodProductionUpdater::TriggerAfterFinish() {
    Call<UI::ScreenUpgrades>(&UI::ScreenUpgrades::HideTutorialHand);
}

void TutorialUnlockCharacterUpdater::Evaluate() {
    const auto& campaign = PlayerService::CampaignService();
    // The target is looked up within the current timeline and age, so the same targetId can mean
    // another unit in a later age.
    const int unitId =
        CampaignHelper::GetCharacterId(campaign.CurrentTimeline(), campaign.CurrentAge(), TutorialData.targetId);
    // Age 2 or later adds 1 even when the unit is locked; in age 1 only an unlocked unit adds 1.
    UpdateProgress((campaign.CurrentAge() > 1 ? 1 : 0) + (campaign.IsCharacterUnlocked(unitId) ? 1 : 0));
}

void TutorialUnlockCharacterUpdater::TriggerCondition() {
    Call<UI::ScreenUpgrades>(&UI::ScreenUpgrades::ShowTutorialHandAtUnlockCharacter, TutorialData.targetId);
}

void TutorialUnlockCharacterUpdater::TriggerAfterFinish() {
    Call<UI::ScreenUpgrades>(&UI::ScreenUpgrades::HideTutorialHand);
}

void TutorialSummonItemUpdater::Evaluate() {
    UpdateProgressCustom(PlayerService::ItemService().GetSummonNumber());
}

void TutorialSummonItemUpdater::TriggerCondition() {
    Call<Item::ScreenItem>(&Item::ScreenItem::ShowTutorialHandSummon);
}

void TutorialSummonItemUpdater::TriggerAfterFinish() {
    Call<Item::ScreenItem>(&Item::ScreenItem::HideTutorialHand);
}

void TutorialSummonPetUpdater::Evaluate() {
    UpdateProgressCustom(PlayerService::PetService().GetSummonNumber());
}

void TutorialSummonPetUpdater::TriggerCondition() {
    Call<Pet::ScreenPet>(&Pet::ScreenPet::ShowTutorialHandSummon);
}

void TutorialSummonPetUpdater::TriggerAfterFinish() {
    Call<Pet::ScreenPet>(&Pet::ScreenPet::HideTutorialHand);
}

// The hand follows the player from the dungeon list to the level choice; only entering the dungeon
// whose id is targetId counts.
void TutorialEnterDungeonUpdater::RegisterEvents() {
    Listen<ScreenType>(TutorialMessageId::on_screen_open, [this](ScreenType opened) {
        if (opened == ScreenType::screen_dungeons) {
            ShowUnlessComplete();
        }
    });
    Listen<UI::ModalType>(TutorialMessageId::on_modal_open, [this](UI::ModalType opened) {
        if (opened == UI::ModalType::modal_dungeon_select_level) {
            ShowUnlessComplete();
        }
    });
    Listen<Dungeon::DungeonType>(TutorialMessageId::on_enter_dungeon, [this](Dungeon::DungeonType entered) {
        if (static_cast<int>(entered) == TutorialData.targetId) {
            UpdateProgress();
        }
    });
}

void TutorialEnterDungeonUpdater::TriggerCondition() {
    // Unlike Call, this search does not ask for covered views. The hand on the level choice is
    // sought only when the dungeon screen is found.
    if (auto* hub = Engine::App().Scene().FindByType<Dungeon::ScreenDungeon>()) {
        hub->ShowTutorialHandAtDungeon(static_cast<Dungeon::DungeonType>(TutorialData.targetId)).Forget();
        if (auto* levels = Engine::App().Scene().FindByType<Dungeon::ModalDungeonSelectLevel>()) {
            levels->ShowTutorialEnterDungeon();
        }
    }
}

void TutorialEnterDungeonUpdater::TriggerAfterFinish() {
    if (auto* hub = Engine::App().Scene().FindByType<Dungeon::ScreenDungeon>()) {
        hub->HideTutorialHand();
        if (auto* levels = Engine::App().Scene().FindByType<Dungeon::ModalDungeonSelectLevel>()) {
            levels->HideTutorialHand();
        }
    }
}

void TutorialEquipPetUpdater::RegisterEvents() {
    Listen<ScreenType>(TutorialMessageId::on_screen_open, [this](ScreenType opened) {
        if (opened == ScreenType::screen_pets) {
            TriggerCondition();
        }
    });
    Listen(MessageId::pet_equipped, [this] { UpdateProgress(); });
    // Selecting a pet is not yet equipping it, so the hand is only placed anew.
    Listen(MessageId::pet_selected, [this] { TriggerCondition(); });
}

void TutorialEquipPetUpdater::TriggerAfterInitData() {
    // An id of -1 stands for no pet equipped; any other, equipped earlier, counts as one.
    if (PlayerService::PetService().GetPetEquippingId() != -1) {
        UpdateProgress();
    }
    ShowUnlessComplete();
}

Engine::Task<> TutorialEquipPetUpdater::PointAtPetOrButton() {
    const Engine::Ref<Pet::ScreenPet> screen = Engine::App().Scene().FindByType<Pet::ScreenPet>(true);
    // The button is pointed at only when the first call yields false. After each wait only the
    // local screen is used, not the sub-step, which may be disposed of by then.
    if (screen && !co_await screen->ShowTutorialHandAtPetElement()) {
        co_await screen->ShowTutorialHandAtEquipButton();
    }
}

// Does nothing when there is no pet screen, as when Dispose comes after it has closed.
void TutorialEquipPetUpdater::TriggerAfterFinish() {
    Call<Pet::ScreenPet>(&Pet::ScreenPet::HideTutorialHand);
}

}  // namespace Tutorial
