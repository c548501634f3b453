/*
 * Fills one booster's row and switches it between the ad button and the countdown. Enabling the
 * row runs InitData, which finds the table row and sets the fixed texts; LoadData then shows the
 * player's record, and messages repeat that part. The countdown is only a local copy of the
 * remaining time: it never changes the booster, and each reload sets it afresh from
 * BoosterService. The ticker is registered only outside the main menu and is dropped when the row
 * is disabled.
 */
#include "Scripts/Booster/UI/BoosterElement.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/Booster/BoosterConfigData.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/TimeManager/TimeExtension.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "common/SingleBehaviour.h"

#include <chrono>

namespace Booster {
namespace {

using MessagePubSub::MessageId;

bool IsInMainMenu() {
    return Singleton::Of<Gameplay::GameplayController>().CurrentMode() == Gameplay::GameplayMode::none;
}

// Puts one effect on each line, with no line break after the last.
std::string Describe(const std::vector<Effect::EffectData>& effects) {
    std::string lines;
    for (const Effect::EffectData& effect : effects) {
        lines += (lines.empty() ? "" : "\n") + effect.GetDescription();
    }
    return lines;
}

}  // namespace

void BoosterElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("boosterId", boosterId);
    fields.Add("titleTxt", titleTxt);
    fields.Add("effectTxt", effectTxt);
    fields.Add("durationGetTxt", durationGetTxt);
    fields.Add("levelTxt", levelTxt);
    fields.Add("numberUseTxt", numberUseTxt);
    fields.Add("numberUseFill", numberUseFill);
    fields.Add("receiveBtn", receiveBtn);
    fields.Add("countingObj", countingObj);
    fields.Add("countTimeTxt", countTimeTxt);
    fields.Add("spriteAutoBoost", spriteAutoBoost);
    fields.Add("gemBonusObj", gemBonusObj);
    fields.Add("gemBonusTxt", gemBonusTxt);
}

void BoosterElement::InitData() {
    const auto config = LoadResourceService::LoadCsv<BoosterConfigData>();
    _data = config->GetBoosterBuffConfig(boosterId);
    if (!_data) {
        Node().SetActive(false);
        return;
    }
    // Rounds down to whole minutes: 150 seconds show as 2.
    const auto duration = std::chrono::floor<std::chrono::minutes>(std::chrono::seconds{config->commonConfig.duration});
    titleTxt->SetText(LocalizeService::GetLocalizedString(_data->name));
    gemBonusTxt->SetText(fmt::format("+{}", BoosterConstant::GEM_BONUS_PER_BUFF));
    durationGetTxt->SetText(
        fmt::format("{} {}", duration.count(), LocalizeService::GetLocalizedString(LocalizeConstant::MINUTES)));
    ReloadData();
}

void BoosterElement::LoadData(const PlayerBooster& playerBooster) {
    // The subscriptions are made in OnCreate, so a message can reach a row that has no table row
    // to show.
    if (!_data) {
        return;
    }
    constexpr int PER_LEVEL = BoosterConstant::NUMBER_REQUIRE_PER_LEVEL;
    effectTxt->SetText(Describe(_data->GetEffectData(playerBooster.Level)));
    levelTxt->SetText(std::to_string(playerBooster.Level));
    numberUseTxt->SetText(fmt::format("{}/{}", playerBooster.NumberUseBuff, PER_LEVEL));
    // The cast comes before the division, which would otherwise drop the fraction: 2 starts of 5
    // fill 0.4 of the bar, not 0.
    numberUseFill->FillAmount = static_cast<float>(playerBooster.NumberUseBuff) / PER_LEVEL;
    LoadButtons(playerBooster.RemainTimeUse);
    // The bonus hint goes once the day's gems on hold have reached the limit; claiming them does
    // not bring it back, as the daily figure counts claimed gems too.
    gemBonusObj->SetActive(PlayerService::BoosterService().GetGemDailyHold() < BoosterConstant::GEM_DAILY_LIMIT);
}

void BoosterElement::ReloadData() {
    LoadData(PlayerService::BoosterService().GetPlayerBooster(boosterId));
}

void BoosterElement::LoadButtons(float remainTime) {
    const bool isRunning = remainTime > 0;
    receiveBtn->Node().SetActive(!isRunning);
    countingObj->Node().SetActive(isRunning);
    if (!isRunning) {
        // An idle row must not go on ticking from its previous run.
        RemoveUpdateTime();
        return;
    }
    StartCountRemainTime(remainTime);
    if (PlayerService::BoosterService().IsUnlockedAutoBooster()) {
        countingObj->Sprite = spriteAutoBoost;
    }
}

void BoosterElement::StartCountRemainTime(float remainTime) {
    // A reload can come while the row is already counting, so the old registration goes first and
    // the row is never registered twice.
    RemoveUpdateTime();
    _remainTime = TimeExtension::FromSeconds(remainTime);
    countTimeTxt->SetText(TimeExtension::ToStringForDisplay(_remainTime));
    if (!IsInMainMenu()) {
        // The service is remembered so that RemoveUpdateTime leaves the same one that was joined.
        _ticker = &SingleBehaviour::Of<TimeManager::TimeUpdateService>();
        _ticker->RegisterUpdateRealTime(this);
    }
}

void BoosterElement::UpdateRealTime(float dt) {
    // The dialog can outlast the battle in which it was opened.
    if (IsInMainMenu()) {
        // Back in the menu, the reload shows the booster's true time and also ends the ticking:
        // LoadButtons either removes the ticker for an idle booster or restarts the display, which
        // does not register in the menu.
        ReloadData();
        return;
    }
    _remainTime -= TimeExtension::FromSeconds(dt);
    // Once the local time is below zero the last text stays, and the row changes back to the ad
    // button only when a reload finds the booster stopped.
    if (_remainTime >= TimeManager::TimeSpan::zero()) {
        countTimeTxt->SetText(TimeExtension::ToStringForDisplay(_remainTime));
    }
}

void BoosterElement::RemoveUpdateTime() {
    // Clearing the reference makes a second call harmless, which matters because reloads and
    // OnDisable may both come here.
    if (_ticker) {
        _ticker->RemoveUpdateRealTime(this);
        _ticker = nullptr;
    }
}

void BoosterElement::OnWatchAdFinish(bool result) {
    // Without a finished ad neither the tutorial nor the booster is touched.
    if (!result) {
        return;
    }
    PlayerService::TutorialService().OnFirstTimeShowBooster();
    // A start reloads every row, through booster_trigger_change.
    if (const int code = PlayerService::BoosterService().OnReceiveBooster(boosterId).LogicCode) {
        UIService::ShowLogicCode(code);
    }
}

void BoosterElement::OnCreate() {
    receiveBtn->SetOnClickWatchAd([this](bool result) { OnWatchAdFinish(result); }, Ads::AdPlacementType::booster);
    MessageExtension::Sub(this, MessageId::booster_trigger_change, &BoosterElement::ReloadData);
    // Owning the auto booster changes the plate of a row that is already counting, so this message
    // needs a reload too.
    MessageExtension::Sub(this, MessageId::unlock_auto_booster, &BoosterElement::ReloadData);
}

}  // namespace Booster
