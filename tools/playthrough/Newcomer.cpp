#include "playthrough/Newcomer.h"

#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/TutorialHand.h"

#include <algorithm>

namespace Playthrough {
namespace {

using Quest::QuestType;

/// For the hand to appear on a screen that has just opened.
constexpr double GLANCE = 0.3;

/// What the upgrades screen sells, but the evolution.
std::vector<Purchase> Upgrades() {
    std::vector<Purchase> upgrades{Purchase::FoodUpgrade(), Purchase::TowerUpgrade()};
    for (const int slot : {2, 3}) {
        if (auto soldier = Purchase::Soldier(slot)) {
            upgrades.push_back(std::move(*soldier));
        }
    }
    return upgrades;
}

}  // namespace

int Newcomer::ChooseEnemyAge() const {
    return PlayerService::CampaignService().EnemyAgeSelected();
}

std::optional<Purchase> Newcomer::ChoosePurchase() {
    if (auto pointed = PointedAt(); pointed && (pointed->IsAffordable() || Drought() < PATIENCE_BATTLES)) {
        return pointed;
    }
    const std::vector<Purchase> upgrades = Upgrades();
    return std::ranges::min(upgrades, {}, [](const Purchase& upgrade) { return upgrade.Cost.GetValueInDouble(); });
}

std::optional<Purchase> Newcomer::PointedAt() {
    std::vector<Purchase> choices = Upgrades();
    if (auto evolution = Purchase::Evolution()) {
        choices.push_back(std::move(*evolution));
    }
    if (PlayerService::TutorialService().IsInAnyTutorial()) {
        _finger.GoTo("screen_upgrades");
        _game.Wait(GLANCE);
        if (const auto* hand = _game.Find("screen_upgrades/tutorialHand")) {
            // The finger rests wherever it hides no text, so only its target says what it points at.
            const Engine::SceneObject* target = hand->GetComponent<UI::TutorialHand>()->Target();
            for (Purchase& choice : choices) {
                if (const auto* button = _game.Find("screen_upgrades/" + choice.Button); button && button == target) {
                    return std::move(choice);
                }
            }
        }
    }
    // The buttons that the quest bar's hand goes to.
    for (const auto& [type, button] : {std::pair{QuestType::enhance_food, "foodEnhanceBtn"},
                                       {QuestType::enhance_health, "towerEnhanceBtn"},
                                       {QuestType::evolve, "evolveBtn"}}) {
        if (const auto choice = std::ranges::find(choices, button, &Purchase::Button);
            IsAsked(type) && choice != choices.end()) {
            return *choice;
        }
    }
    return std::nullopt;
}

}  // namespace Playthrough
