#pragma once

#include "Scripts/Dungeon/DungeonType.h"
#include "playthrough/Chronicle.h"
#include "playthrough/Finger.h"

namespace Collectible {
class CollectibleService;
}

namespace Playthrough {

/// Plays the game as a sensible person would, without cheats, ads or shop. It reads the services to decide, and acts by
/// taps alone. It throws Drive::Failure when it is stuck or the game has logged an error.
class SensiblePlayer {
public:
    /// Waits for the main menu, and goes on from whatever has been saved. `screenshots` is a folder for a picture of a
    /// battle in each age, or empty.
    explicit SensiblePlayer(Drive::Driver& game, std::filesystem::path screenshots = {});

    /// Stops on the main menu, as soon as the base has evolved to `age` or the last enemy tower has fallen.
    void PlayUntilAge(int age);
    void FinishQuestChain();
    /// From any menu into one campaign battle against the selected enemy, and back.
    CampaignBattle FightCampaignBattle(const Tactics& tactics);

    const Chronicle& History() const { return _chronicle; }

    /// Called after each battle with a line about it.
    std::function<void(const std::string&)> OnBattle;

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
    int ChooseEnemyAge() const;
    void SelectEnemyAge(int age);
    void PlayCampaignBattle();
    void LeaveResult();

    /// Brings the chronicle up to date.
    void Observe();
    AgeRecord& ThisAge() { return _chronicle.Ages.back(); }

    Drive::Driver& _game;
    Finger _finger;
    std::filesystem::path _screenshots;
    Chronicle _chronicle;

    double _ageStart = 0;
    int _drought = 0;
    int _questBattles = 0;
    /// The campaign battles to fight before a dungeon that was lost is worth another try.
    std::map<Dungeon::DungeonType, int> _dungeonRest;
};

}  // namespace Playthrough
