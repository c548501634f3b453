/*
 * Shows the selected enemy age and runs the queue of offers. Each time the screen is enabled it
 * first refreshes the enemy and the offer buttons, then starts a check that opens at most one
 * dialog. The check reads the visibility of those buttons to learn which offers are running, so
 * they must be up to date before it starts. Closing one of the offer dialogs starts the check
 * again, which is how the offers follow each other. A flag keeps two checks from running at once,
 * since enabling, closing and a new pack can all ask for one.
 */
#include "Scripts/UI/MainMenu/ScreenMainMenu.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/LoadResource/ResourcePathConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Notification/NotificationService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Shop/UI/SpecialPackSuggestButton.h"
#include "Scripts/Sound/SoundService.h"
#include "Scripts/Tracking/Firebase/FirebaseButtonClickTracker.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/TutorialHand.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "Scripts/Utils/Extension.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace UI {
namespace {

using MessagePubSub::MessageId;
using MessagePubSub::NotificationType;
using Shop::SpecialPackType;
using UnlockFeature::FeatureType;

constexpr int HAND_DELAY_FRAMES = 5;
constexpr int NEXT_POPUP_DELAY_FRAMES = 10;
/// The dialogs whose closing lets the next popup follow.
constexpr std::array FORCE_POPUPS{ModalType::modal_first_purchase, ModalType::modal_item_first_sale,
                                  ModalType::modal_pet_first_sale, ModalType::modal_packs_sale};

int SelectedEnemyAgeId() {
    const auto& campaign = PlayerService::CampaignService();
    // The selection is a position within the current timeline, so it takes both values to find the
    // id that names the art and the texts.
    return CampaignHelper::GetAgeId(campaign.CurrentTimeline(), campaign.EnemyAgeSelected());
}

void ShowEnemy(Engine::SkeletonGraphic& view, int slot) {
    const int unitId = CampaignHelper::GetCharacterId(SelectedEnemyAgeId(), slot);
    view.SetData(LoadResourceService::LoadAsset<Engine::SkeletonData>(
        fmt::format(ResourcePathConstant::CHARACTER_SPINE_NAME, unitId)));
    // When no skeleton was loaded there is nothing to animate, and the view is left without an
    // animation.
    if (view.Data()) {
        view.State().SetAnimation(0, "idle", true);
    }
}

void LoadSaleButton(Shop::SpecialPackSuggestButton& button, bool isOnSale, SpecialPackType type, ModalType dialog) {
    button.Node().SetActive(isOnSale);
    // A button whose sale is not running is only hidden and keeps its old contents; it is filled
    // again when the sale is on. The dialog type is captured by value, as the click comes long
    // after this call has returned.
    if (isOnSale) {
        button.InitData(type, [dialog] { UIService::OpenModal(dialog); });
    }
}

bool IsOnSale(SpecialPackType type) {
    return PlayerService::ShopService().IsSpecialPackCanActive(type);
}

/// Gives `due` back, once the dialog has opened.
Engine::Task<bool> OpenIf(bool due, ModalType modalType, UIService::ModalRequest request = {}) {
    if (due) {
        // The request is a parameter by value, so the coroutine keeps its own copy while it is
        // suspended. The steps below return this task without awaiting it, and a reference to
        // their temporary would dangle.
        co_await UIService::OpenModalAsync(modalType, request);
    }
    co_return due;
}

}  // namespace

void ScreenMainMenu::Bind(Engine::Fields& fields) {
    Screen::Bind(fields);
    fields.Add("scenery", scenery);
    fields.Add("id1", id1);
    fields.Add("id2", id2);
    fields.Add("id3", id3);
    fields.Add("fightBtn", fightBtn);
    fields.Add("nextBtn", nextBtn);
    fields.Add("previousBtn", previousBtn);
    fields.Add("ageTxt", ageTxt);
    fields.Add("ageIcon", ageIcon);
    fields.Add("tutorialHand", tutorialHand);
    fields.Add("tutorialHandX2Speed", tutorialHandX2Speed);
    fields.Add("x2SpeedAds", x2SpeedAds);
    fields.Add("x2SpeedFreeBtn", x2SpeedFreeBtn);
    fields.Add("firstPurchaseBtn", firstPurchaseBtn);
    fields.Add("firstPetSaleBtn", firstPetSaleBtn);
    fields.Add("firstItemSaleBtn", firstItemSaleBtn);
    fields.Add("packSaleBtn", packSaleBtn);
    fields.Add("dailyQuestBtn", dailyQuestBtn);
    fields.Add("boosterBtn", boosterBtn);
}

void ScreenMainMenu::OnCreate() {
    Screen::OnCreate();
    fightBtn->OnClick.Add(this, &ScreenMainMenu::OnClickFight);
    nextBtn->OnClick.Add(this, &ScreenMainMenu::OnClickNextAge);
    previousBtn->OnClick.Add(this, &ScreenMainMenu::OnClickPreviousAge);
    firstPurchaseBtn->OnClick.Add(this, &ScreenMainMenu::OnClickFirstPurchase);
    dailyQuestBtn->OnClick.Add(this, &ScreenMainMenu::OnClickDailyQuest);

    // These can arrive while another screen is in front, so the handlers must not assume that this
    // one is visible.
    MessageExtension::Sub(this, MessageId::unlock_feature_has_new_unlocked, &ScreenMainMenu::OnUnlockNewFeatureCheck);
    MessageExtension::Sub(this, MessagePubSub::TutorialMessageId::on_modal_close, &ScreenMainMenu::OnModalClose);
    MessageExtension::Sub(this, MessageId::shop_special_pack_active_new, &ScreenMainMenu::OnNewSpecialPackActive);
    MessageExtension::Sub(this, MessageId::shop_special_pack_purchase_success, &ScreenMainMenu::CheckFunctionCanActive);
    MessageExtension::Sub(this, NotificationType::first_purchase_can_receive,
                          &ScreenMainMenu::CheckFirstPurchaseCanActive);
}

void ScreenMainMenu::OnEnable() {
    Screen::OnEnable();
    // Must come before the popup check, whose steps ask whether the offer buttons are active.
    LoadData();
    SingleBehaviour::Of<Sound::SoundService>().PlayBackgroundMusic(Sound::SoundType::sound_music_main);
    OnUnlockNewFeatureCheck();
    CheckToShowForcePopups().Forget();
    LoadBtnBooster();
    LoadBtnX2Speed();
}

void ScreenMainMenu::OnDisable() {
    Screen::OnDisable();
    HideTutorialHand();
}

void ScreenMainMenu::LoadData() {
    LoadTargetEnemyAge();
    CheckFunctionCanActive();
}

void ScreenMainMenu::LoadTargetEnemyAge() {
    const int ageId = SelectedEnemyAgeId();
    ageTxt->SetText(LocalizeService::GetLocalizedString(fmt::format("age_name_{}", ageId)));
    ageIcon->Sprite = LoadIconService::LoadAgeIcon(ageId);
    // Comes after the new sprite is set, because the native size is that of the sprite in place.
    ageIcon->SetNativeSize();
    scenery->Sprite = LoadIconService::LoadSprite("scenery", fmt::format("scenery_{}", ageId));

    const auto& campaign = PlayerService::CampaignService();
    // The arrows mark the two ends of the choice. With age 3 selected and 3 reached, the next
    // arrow is hidden; after a step back to 2 it shows again. The click handlers test no range
    // themselves, so this has to run after each change of the selection.
    nextBtn->Node().SetActive(campaign.EnemyAgeSelected() < campaign.EnemyAgeReached());
    previousBtn->Node().SetActive(campaign.EnemyAgeSelected() > CampaignConstant::MIN_AGE);
    LoadSpineCharacters();
}

void ScreenMainMenu::LoadSpineCharacters() {
    ShowEnemy(*id1, CampaignConstant::DEFAULT_CHARACTER_SMALL_ID);
    ShowEnemy(*id2, CampaignConstant::CHARACTER_SMALL_ID_SECOND);
    ShowEnemy(*id3, CampaignConstant::CHARACTER_SMALL_ID_THIRD);
}

// Each of these sets its button both ways, so the whole group can be run again after a purchase to
// remove the offers that have ended.
void ScreenMainMenu::CheckFunctionCanActive() {
    CheckFirstPurchaseCanActive();
    CheckFirstItemSaleCanActive();
    CheckFirstPetSaleCanActive();
    CheckPackSaleCanActive();
}

void ScreenMainMenu::CheckFirstPurchaseCanActive() {
    const Shop::ShopService& shop = PlayerService::ShopService();
    // The button shows in two cases: while the item or pet sale runs and the bonus has not been
    // received, or whenever the bonus is ready to collect, even if no sale is left. With neither
    // sale running and nothing to collect, it is hidden.
    const bool isAdvertised = IsOnSale(SpecialPackType::item_first_sale) || IsOnSale(SpecialPackType::pet_first_sale);
    // Taking a sale's pack earns the bonus and ends the sale at once, and this is the only way to the bonus.
    firstPurchaseBtn->Node().SetActive((isAdvertised && !shop.IsFirstPurchaseReceived()) ||
                                       shop.CanReceiveFirstPurchaseReward());
}

void ScreenMainMenu::CheckFirstItemSaleCanActive() {
    constexpr auto TYPE = SpecialPackType::item_first_sale;
    LoadSaleButton(*firstItemSaleBtn, IsOnSale(TYPE), TYPE, ModalType::modal_item_first_sale);
}

void ScreenMainMenu::CheckFirstPetSaleCanActive() {
    constexpr auto TYPE = SpecialPackType::pet_first_sale;
    LoadSaleButton(*firstPetSaleBtn, IsOnSale(TYPE), TYPE, ModalType::modal_pet_first_sale);
}

void ScreenMainMenu::CheckPackSaleCanActive() {
    // Any special pack being available is enough here. The button is filled with one fixed type,
    // whichever pack that is, and opens the dialog for the packs.
    LoadSaleButton(*packSaleBtn, PlayerService::ShopService().IsAnySpecialPackCanActive(),
                   SpecialPackType::shop_gold_buff_3, ModalType::modal_packs_sale);
}

// Runs each time the screen is enabled and again on an unlock message. The red dots are requested
// only for features already unlocked, while the daily quest button is switched either way.
void ScreenMainMenu::OnUnlockNewFeatureCheck() {
    const auto& features = Singleton::Of<UnlockFeature::UnlockFeatureService>();
    const auto& redDots = Singleton::Of<Notification::NotificationService>();
    if (features.IsUnlocked(FeatureType::shop)) {
        redDots.PushNotification(NotificationType::shop_gem_free);
    }
    if (features.IsUnlocked(FeatureType::item)) {
        redDots.PushNotification(NotificationType::item_can_enhance);
    }
    dailyQuestBtn->Node().SetActive(features.IsUnlocked(FeatureType::daily_quest));
}

void ScreenMainMenu::LoadBtnBooster() {
    const int battles = PlayerService::CampaignService().GetTimesEnterCampaign();
    // Reaching the threshold is enough: the button shows from that very count of battles onwards.
    boosterBtn->Node().SetActive(battles >= CampaignConstant::TIME_ENTER_CAMPAIGN_TO_SHOW_BOOSTER);
}

void ScreenMainMenu::LoadBtnX2Speed() {
    const int battles = PlayerService::CampaignService().GetTimesEnterCampaign();
    x2SpeedAds->SetActive(battles >= CampaignConstant::TIME_ENTER_CAMPAIGN_T0_SHOW_X2_SPEED);
    x2SpeedFreeBtn->Node().SetActive(false);
}

Engine::Task<> ScreenMainMenu::CheckToShowForcePopups() {
    // exchange sets the flag and returns its old value in one step. If a check is already waiting
    // or opening a dialog, the new call ends here and leaves the flag to the running one.
    if (std::exchange(_checkingPopups, true)) {
        co_return;
    }
    // Clears the flag on every way out, including the early returns below. It is created after the
    // test above, so that a refused call does not release the flag of the running check. The
    // screen may be destroyed while the coroutine is suspended, hence the reference that is tested
    // before use.
    const Engine::ScopeExit done{[self = Engine::Ref<ScreenMainMenu>{this}] {
        if (self) {
            self->_checkingPopups = false;
        }
    }};

    // A battle's result is still closing when the menu returns, and no dialog can open until it has.
    while (UIService::IsModalInTransition()) {
        co_await Engine::NextFrame();
    }
    // A reload uncovers the menu for a moment, on its way to the loading screen.
    if (!IsActiveAndEnabled() ||
        Singleton::Of<Gameplay::GameplayController>().CurrentMode() != Gameplay::GameplayMode::none) {
        // Tested after the wait, as the screen may have been left in those frames. Nothing is lost
        // by giving up: the next time the screen is enabled, a new check starts.
        co_return;
    }
    // The order is the priority. If the first purchase is not due but the pet sale is, the pet
    // dialog opens and the later steps are not asked; they get their turn in the check that
    // follows its closing.
    for (const auto step : {&ScreenMainMenu::CheckToShowFirstPurchase, &ScreenMainMenu::CheckToShowFirstPetSale,
                            &ScreenMainMenu::CheckToShowFirstItemSale, &ScreenMainMenu::CheckToShowPackSale,
                            &ScreenMainMenu::CheckToShowModalRateUs}) {
        // Each condition is evaluated only when its step is reached, so it sees the state after
        // the wait and not the one at the start of the check.
        if (co_await (this->*step)()) {
            break;
        }
    }
}

Engine::Task<bool> ScreenMainMenu::CheckToShowFirstPurchase() {
    // The only step that holds back during a tutorial. It then gives false, and the check goes on
    // to the sales.
    return OpenIf(firstPurchaseBtn->Node().IsActiveSelf() && !PlayerService::TutorialService().IsInAnyTutorial() &&
                      !PlayerService::ShopService().FirstPurchaseShowInSeason(),
                  ModalType::modal_first_purchase);
}

Engine::Task<bool> ScreenMainMenu::CheckToShowFirstPetSale() {
    // The button says that the sale is on, and the flag says that its dialog has already been
    // shown. Without the flag, closing the dialog would start a check that opens the same one
    // again. This class only reads the flag.
    return OpenIf(firstPetSaleBtn->Node().IsActiveSelf() && !PlayerService::ShopService().FirstPetSaleShowInSeason(),
                  ModalType::modal_pet_first_sale);
}

Engine::Task<bool> ScreenMainMenu::CheckToShowFirstItemSale() {
    return OpenIf(firstItemSaleBtn->Node().IsActiveSelf() && !PlayerService::ShopService().FirstItemSaleShowInSeason(),
                  ModalType::modal_item_first_sale);
}

Engine::Task<bool> ScreenMainMenu::CheckToShowPackSale() {
    // One flag stands for the dialog as a whole, not for each pack in it.
    return OpenIf(packSaleBtn->Node().IsActiveSelf() && !PlayerService::ShopService().FirstPacksSaleShowInSeason(),
                  ModalType::modal_packs_sale);
}

Engine::Task<bool> ScreenMainMenu::CheckToShowModalRateUs() {
    // Comes last, so that any offer goes first. This dialog is not among FORCE_POPUPS, so closing
    // it does not start another check, and a tap on the backdrop does not close it.
    return OpenIf(PlayerService::InAppReviewService().CanShowInAppRating(), ModalType::modal_in_app_review,
                  {.CloseWhenClickOnBackDrop = false});
}

void ScreenMainMenu::OnModalClose(const std::string& modalClose) {
    // The message carries the name of the closed dialog as text, so the enum values are compared
    // by name. Closing modal_setting, for example, matches none of them and starts nothing.
    if (std::ranges::any_of(FORCE_POPUPS, [&](ModalType popup) { return Engine::EnumName(popup) == modalClose; })) {
        Extension::StartDelayMethodByFrame(*this, NEXT_POPUP_DELAY_FRAMES, [this] {
            CheckToShowForcePopups().Forget();
        }).Forget();
    }
}

void ScreenMainMenu::OnNewSpecialPackActive() {
    LoadData();
    // The buttons are refreshed even while the screen is hidden, but a dialog must not open over
    // another screen. In that case OnEnable makes the check later.
    if (IsActiveAndEnabled()) {
        CheckToShowForcePopups().Forget();
    }
}

void ScreenMainMenu::OnClickNextAge() {
    // True steps to the next age and false to the previous one. Only the enemy part is reloaded,
    // as the offers do not depend on the selection.
    PlayerService::CampaignService().OnSelectEnemyAge(true);
    LoadTargetEnemyAge();
}

void ScreenMainMenu::OnClickPreviousAge() {
    PlayerService::CampaignService().OnSelectEnemyAge(false);
    LoadTargetEnemyAge();
}

void ScreenMainMenu::OnClickFight() {
    Singleton::Of<Tracking::FirebaseButtonClickTracker>().LogButtonClick(Tracking::ButtonClickCategory::main_menu,
                                                                         Tracking::ButtonClickName::battle);
    // Only the mode is passed on: the chosen age was already handed to the campaign service when
    // an arrow was tapped.
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::campaign).Forget();
}

void ScreenMainMenu::OnClickFirstPurchase() {
    // A tap opens the dialog whether or not it has been shown before; that flag only limits the
    // automatic popups.
    UIService::OpenModal(ModalType::modal_first_purchase);
}

void ScreenMainMenu::OnClickDailyQuest() {
    UIService::OpenModal(ModalType::modal_daily_quest);
}

Engine::Task<> ScreenMainMenu::ShowTutorialHandBattle() {
    co_await tutorialHand->WaitFrames(HAND_DELAY_FRAMES);
    // The battle and booster hints share one hand, so the later call moves it away from the
    // earlier target.
    tutorialHand->PointAt(fightBtn->Node(), TutorialHandDirection::left_up);
}

Engine::Task<> ScreenMainMenu::ShowTutorialHandBooster() {
    co_await tutorialHand->WaitFrames(HAND_DELAY_FRAMES);
    tutorialHand->PointAt(boosterBtn->Node(), TutorialHandDirection::left_up);
}

Engine::Task<> ScreenMainMenu::ShowTutorialHandX2Speed() {
    // This hint has a hand of its own, which is why it is also hidden by a separate method.
    co_await tutorialHandX2Speed->WaitFrames(HAND_DELAY_FRAMES);
    tutorialHandX2Speed->PointAt(x2SpeedFreeBtn->Node(), TutorialHandDirection::right_up);
}

void ScreenMainMenu::HideTutorialHand() {
    // Puts away the battle or the booster hint, whichever is showing; OnDisable relies on this
    // when the screen is left.
    tutorialHand->Hide();
}

void ScreenMainMenu::HideTutorialHandX2Speed() {
    tutorialHandX2Speed->Hide();
}

}  // namespace UI
