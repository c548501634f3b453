/*
 * Lets the player choose a level of one dungeon and start its battle. Initialize sets what stays
 * the same for the dungeon, while LoadLevel redraws what depends on the level. The selected level
 * lives in DungeonService, not here: the arrow buttons change it there and then call LoadLevel to
 * read it back. Entering asks the service for permission, closes the modal and opens the matching
 * gameplay mode.
 */
#include "Scripts/Dungeon/UI/ModalDungeonSelectLevel.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/Buttons/ButtonCost.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"
#include "Scripts/UI/TutorialHand.h"

namespace Dungeon {
namespace {

/// Has a banner under each dungeon's name.
constexpr const char* BANNER_ATLAS = "dungeon_art";
/// Has a portrait under each boss's id.
constexpr const char* BOSS_ATLAS = "icon_boss";

}  // namespace

void ModalDungeonSelectLevel::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    fields.Add("titleTxt", titleTxt);
    fields.Add("banner", banner);
    fields.Add("bossIcon", bossIcon);
    fields.Add("levelSelectingTxt", levelSelectingTxt);
    fields.Add("reward", reward);
    fields.Add("nextLevelBtn", nextLevelBtn);
    fields.Add("previousLevelBtn", previousLevelBtn);
    fields.Add("enterBtn", enterBtn);
    fields.Add("tutorialHand", tutorialHand);
}

Engine::Task<> ModalDungeonSelectLevel::Initialize(Orvane::Args args) {
    _dungeonType = args.Get<DungeonType>(0);
    // The enum member's name serves as both the localization key of the title and the sprite name
    // of the banner, so renaming a DungeonType member also means renaming those two.
    const std::string name = Engine::EnumName(_dungeonType);
    titleTxt->SetText(LocalizeService::GetLocalizedString(name));
    banner->Sprite = LoadIconService::LoadSprite(name, BANNER_ATLAS);
    // The price shown is one key of this dungeon's own kind.
    enterBtn->InitData(DungeonService::GetDungeonKey(_dungeonType), {Resource::UnitType::normal, 1});
    LoadLevel();
    return {};
}

void ModalDungeonSelectLevel::ShowTutorialEnterDungeon() {
    // Placed like every other hand, so that the finger leaves the key's price readable.
    tutorialHand->PointAt(enterBtn->Node(), UI::TutorialHandDirection::left_up);
}

void ModalDungeonSelectLevel::HideTutorialHand() {
    tutorialHand->Hide();
}

void ModalDungeonSelectLevel::OnCreate() {
    ClosableModal::OnCreate();
    enterBtn->Button()->OnClick.Add(this, &ModalDungeonSelectLevel::OnClickEnter);
    nextLevelBtn->OnClick.Add(this, &ModalDungeonSelectLevel::OnClickNextLevel);
    previousLevelBtn->OnClick.Add(this, &ModalDungeonSelectLevel::OnClickPreviousLevel);
}

void ModalDungeonSelectLevel::LoadLevel() {
    const DungeonService& dungeons = PlayerService::DungeonService();
    const int level = dungeons.GetLevelSelected(_dungeonType);
    levelSelectingTxt->SetText(
        fmt::format("{} {}", LocalizeService::GetLocalizedString(LocalizeConstant::LEVEL), level));
    // The arrows disappear at the ends of the range, which keeps the selection within it. With
    // level 5 reached, level 4 still shows the next arrow and level 5 does not.
    nextLevelBtn->Node().SetActive(level < dungeons.GetLevelReached(_dungeonType));
    previousLevelBtn->Node().SetActive(level > DungeonConstant::DUNGEON_MIN_LEVEL);

    bossIcon->Node().SetActive(_dungeonType == DungeonType::boss_dungeon);
    // Reads back the flag set just above, so the boss table is looked up for the boss dungeon
    // only.
    if (bossIcon->Node().IsActiveSelf()) {
        const auto& bosses =
            LoadResourceService::LoadCsv<DungeonConfigData>()->GetBossDungeonConfig(level).levelCampaignConfigs;
        // Calling front() on an empty list is undefined, so a level without bosses gets no sprite.
        // Otherwise the first boss stands for the whole level.
        bossIcon->Sprite = bosses.empty()
                               ? nullptr
                               : LoadIconService::LoadSprite(std::to_string(bosses.front().characterId), BOSS_ATLAS);
    }

    const auto item = dungeons.GetSelectedReward(_dungeonType);
    // A level may have no reward to show; the module is then hidden, and its old content is not
    // touched.
    reward->Node().SetActive(item.has_value());
    if (item) {
        reward->InitData(*item);
    }
}

void ModalDungeonSelectLevel::OnClickNextLevel() {
    PlayerService::DungeonService().OnSelectDungeon(true, _dungeonType);
    LoadLevel();
}

void ModalDungeonSelectLevel::OnClickPreviousLevel() {
    PlayerService::DungeonService().OnSelectDungeon(false, _dungeonType);
    LoadLevel();
}

void ModalDungeonSelectLevel::OnClickEnter() {
    using Gameplay::GameplayMode;
    // The local copy serves the steps after CloseModal, so none of them reads a member of the
    // closed modal.
    const DungeonType type = _dungeonType;
    // A refusal returns before the modal closes, so the player can still pick another level.
    if (const int code = PlayerService::DungeonService().CanEnterDungeon(type).LogicCode) {
        UIService::ShowLogicCode(code);
        return;
    }
    UIService::CloseModal(Node(), false);
    MessageExtension::Pub(MessagePubSub::TutorialMessageId::on_enter_dungeon, type);
    // Every type other than gem_dungeon opens the boss mode, so a new DungeonType needs its own
    // case here.
    const GameplayMode mode = type == DungeonType::gem_dungeon ? GameplayMode::gem_dungeon : GameplayMode::boss_dungeon;
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(mode).Forget();
}

}  // namespace Dungeon
