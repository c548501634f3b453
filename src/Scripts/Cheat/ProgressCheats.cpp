/*
 * Turns the inputs of the progress panels into calls on the player's services. Each panel fills
 * its dropdowns, if it has some, when it is created, and reads and checks its inputs only on a
 * click, so a refused number changes nothing that depends on it. Items and pets share one flow in
 * CheatCollectible and differ only in where the ids come from and which service is called.
 */
#include "Scripts/Cheat/ProgressCheats.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/TextInput.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Item/ItemDataConfig.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetConfigData.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Cheat {
namespace {

// Offers the members by name. SelectedMember reads the choice back by name too, so leaving members
// out does not shift the meaning of the others.
template <class E>
void FillWithMembers(Engine::Dropdown& dropDown) {
    std::vector<std::string> names;
    for (const E member : Engine::EnumValues<E>()) {
        // A member below zero stands for "none", which nothing can be set for.
        if (member >= E{}) {
            names.push_back(Engine::EnumName(member));
        }
    }
    dropDown.SetOptions(std::move(names));
}

// Text that names no member yields the one with the value zero, so callers always get a value.
template <class E>
E SelectedMember(const Engine::Dropdown& dropDown) {
    return Engine::ParseEnum<E>(dropDown.SelectedText()).value_or(E{});
}

}  // namespace

void CheatMoney::Bind(Engine::Fields& fields) {
    CheatPanel::Bind(fields);
    fields.Add("dropDown", dropDown);
    fields.Add("idInput", idInput);
    fields.Add("unitTypeDropDown", unitTypeDropDown);
}

void CheatMoney::OnCreate() {
    CheatPanel::OnCreate();
    FillWithMembers<Money::MoneyType>(*dropDown);
    FillWithMembers<Resource::UnitType>(*unitTypeDropDown);
}

void CheatMoney::OnClickSet() {
    // The upper bound is given here because the default stops at half the int range. The amount is
    // passed on as a double beside its unit: 25 with the normal unit selected sets 25 normal
    // units.
    if (const auto amount = ReadNumber(idInput->Value(), 0, std::numeric_limits<int>::max())) {
        PlayerService::MoneyService().CheatSetMoney(
            SelectedMember<Money::MoneyType>(*dropDown),
            {SelectedMember<Resource::UnitType>(*unitTypeDropDown), static_cast<double>(*amount)});
    }
}

// Binds the fields for items and pets alike, so neither subclass needs a Bind of its own.
void CheatCollectible::Bind(Engine::Fields& fields) {
    CheatPanel::Bind(fields);
    fields.Add("dropDown", dropDown);
    fields.Add("petValueInput", petValueInput);
    fields.Add("cheatSummonBtn", cheatSummonBtn);
}

void CheatCollectible::OnCreate() {
    CheatPanel::OnCreate();
    cheatSummonBtn->OnClick.Add(this, &CheatCollectible::OnClickSummon);
    std::vector<std::string> options;
    // Ids is supplied by the subclass. The ids become the option texts themselves, which is what
    // lets Read parse the selection as a number.
    for (const int id : Ids()) {
        options.push_back(std::to_string(id));
    }
    dropDown->SetOptions(std::move(options));
}

// The number is read first, and the id only if that succeeded, so one click raises at most one
// toast. With 101 selected and 3 typed, the result is the pair {101, 3}.
std::optional<std::pair<int, int>> CheatCollectible::Read() const {
    const auto number = ReadNumber(petValueInput->Value(), 1, MOST_AT_ONCE);
    const auto id = number ? ReadNumber(dropDown->SelectedText(), 0) : std::nullopt;
    return id ? std::optional{std::pair{*id, *number}} : std::nullopt;
}

void CheatCollectible::OnClickSet() {
    if (const auto input = Read()) {
        Earn(input->first, input->second);
    }
}

// Only the number is used, yet Read must succeed as a whole, so an id has to be selected here as
// well.
void CheatCollectible::OnClickSummon() {
    if (const auto input = Read()) {
        Simulate(input->second);
    }
}

// The choices come from the item table, so an id added there appears without a change here.
std::vector<int> CheatItem::Ids() const {
    return LoadResourceService::LoadCsv<Item::ItemDataConfig>()->GetAllItems();
}

void CheatItem::Earn(int id, int number) const {
    PlayerService::ItemService().OnEarnItem(id, number);
}

void CheatItem::Simulate(int number) const {
    PlayerService::ItemService().CheatSummon(number);
}

std::vector<int> CheatPet::Ids() const {
    return LoadResourceService::LoadCsv<Pet::PetConfigData>()->GetAllPets();
}

void CheatPet::Earn(int id, int number) const {
    PlayerService::PetService().OnEarnPet(id, number);
}

void CheatPet::Simulate(int number) const {
    PlayerService::PetService().CheatSummon(number);
}

void CheatDungeon::Bind(Engine::Fields& fields) {
    CheatPanel::Bind(fields);
    fields.Add("dropDown", dropDown);
    fields.Add("valueInput", valueInput);
}

void CheatDungeon::OnCreate() {
    CheatPanel::OnCreate();
    FillWithMembers<Dungeon::DungeonType>(*dropDown);
}

void CheatDungeon::OnClickSet() {
    // The type is needed before the level is read, because it decides the highest level allowed.
    const auto type = SelectedMember<Dungeon::DungeonType>(*dropDown);
    const auto config = LoadResourceService::LoadCsv<Dungeon::DungeonConfigData>();
    // Every type other than gem_dungeon is capped by the boss dungeon's maximum, so a new type
    // with its own table needs a case here.
    const int last =
        type == Dungeon::DungeonType::gem_dungeon ? config->GetGemDungeonMaxLevel() : config->GetBossDungeonMaxLevel();
    if (const auto level = ReadNumber(valueInput->Value(), 1, last)) {
        PlayerService::DungeonService().CheatDungeonLevel(type, *level);
    }
}

void CheatCampaign::Bind(Engine::Fields& fields) {
    CheatPanel::Bind(fields);
    fields.Add("enemyAgeInput", enemyAgeInput);
    fields.Add("allyAgeInput", allyAgeInput);
}

// The two ages are handled one after the other, not as a pair: a valid enemy age is already
// applied when the ally's is refused, and each refused input raises its own toast.
void CheatCampaign::OnClickSet() {
    if (const auto age = ReadNumber(enemyAgeInput->Value(), 1, CampaignConstant::MAX_AGE)) {
        PlayerService::CampaignService().OnCheatEnemyAge(*age);
    }
    if (const auto age = ReadNumber(allyAgeInput->Value(), 1, CampaignConstant::MAX_AGE)) {
        PlayerService::CampaignService().OnCheatAllyAge(*age);
    }
}

void CheatQuest::Bind(Engine::Fields& fields) {
    CheatPanel::Bind(fields);
    fields.Add("valueInput", valueInput);
}

void CheatQuest::OnClickSet() {
    // No highest id is passed, so ReadNumber's default bound applies and the id is not checked
    // against the quests that exist.
    if (const auto id = ReadNumber(valueInput->Value(), 1)) {
        PlayerService::MainQuestService().OnCheatQuest(*id);
        // The quest bar lies behind this dialog and would go on showing the old quest.
        MessageExtension::Pub(MessagePubSub::QuestMessageId::main_quest_update);
    }
}

}  // namespace Cheat
