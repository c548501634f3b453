#pragma once

#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Quest/QuestData.h"
#include "Scripts/Resource/BigNumber.h"
#include "playthrough/Chronicle.h"
#include "playthrough/Finger.h"

#include <optional>

namespace Collectible {
class CollectibleService;
}

namespace Playthrough {

/// Something to spend gold on, and the button of the upgrades screen that buys it.
struct Purchase {
    std::string Button;
    Resource::BigNumber Cost;

    static Purchase FoodUpgrade();
    static Purchase TowerUpgrade();
    /// Of the soldier in that slot of the current age; none once it is bought.
    static std::optional<Purchase> Soldier(int slot);
    /// None in the last age.
    static std::optional<Purchase> Evolution();
    bool IsAffordable() const;
};

/// Plays the game by taps alone, without cheats, ads or shop, and keeps a chronicle of it. It reads the services to
/// decide; what sets one player apart from another is which enemy it fights and what it buys with its gold. It throws
/// Drive::Failure when it is stuck or the game has logged an error.
class Player {
public:
    /// Waits for the main menu, and goes on from whatever has been saved. `screenshots` is a folder for a picture of a
    /// battle in each age, or empty.
    explicit Player(Drive::Driver& game, std::filesystem::path screenshots = {});
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Stops on the main menu, as soon as the base has evolved to `age` or the last enemy tower has fallen.
    void PlayUntilAge(int age);
    void FinishQuestChain();
    /// From any menu into one campaign battle against the selected enemy, and back.
    CampaignBattle FightCampaignBattle(const Tactics& tactics);

    const Chronicle& History() const { return _chronicle; }

    /// Called after each battle with a line about it.
    std::function<void(const std::string&)> OnBattle;

protected:
    /// The enemy age of the next campaign battle.
    virtual int ChooseEnemyAge() const = 0;
    /// What to buy now, if anything.
    virtual std::optional<Purchase> ChoosePurchase() = 0;

    AgeRecord& ThisAge() { return _chronicle.Ages.back(); }
    const AgeRecord& ThisAge() const { return _chronicle.Ages.back(); }
    /// Whether the main quest asks for that; false once the chain is finished.
    static bool IsAsked(Quest::QuestType type);
    /// Campaign and dungeon battles since the last purchase, claim or won dungeon.
    int Drought() const { return _drought; }
    /// After so many battles without a purchase, a player stops saving and buys an upgrade if there is gold for one.
    static constexpr int PATIENCE_BATTLES = 4;

    Drive::Driver& _game;
    Finger _finger;

private:
    void PlayUntil(const std::function<bool()>& isDone);

    /// Everything that there is to do between two battles.
    void DoChores();
    bool ClaimQuest();
    bool ClaimDailyQuests();
    bool BuyUpgrade();
    bool Summon();
    bool Enhance(const Collectible::CollectibleService& service, const std::string& screen);
    bool EquipBestPet();
    void PressCard(const std::string& screen, int id);

    /// Tells whether there was a battle.
    bool TryDungeon(Dungeon::DungeonType type);
    void SelectEnemyAge(int age);
    void PlayCampaignBattle();
    void LeaveResult();

    /// Brings the chronicle up to date.
    void Observe();
    std::filesystem::path _screenshots;
    Chronicle _chronicle;

    double _ageStart = 0;
    int _drought = 0;
    int _questBattles = 0;
    /// The campaign battles to fight before a dungeon that was lost is worth another try.
    std::map<Dungeon::DungeonType, int> _dungeonRest;
};

}  // namespace Playthrough
