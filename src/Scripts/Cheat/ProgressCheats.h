#pragma once

#include "Scripts/Cheat/CheatPanel.h"

#include <vector>

// The developer's panels that change saved progress.
namespace Cheat {

/// Sets a balance.
class CheatMoney final : public CheatPanel {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnClickSet() override;

    Engine::Ref<Engine::Dropdown> dropDown;
    /// The amount.
    Engine::Ref<Engine::TextInput> idInput;
    Engine::Ref<Engine::Dropdown> unitTypeDropDown;
};

/// Adds fragments of an item or a pet, or rolls summons without granting them.
class CheatCollectible : public CheatPanel {
public:
    void Bind(Engine::Fields& fields) override;

private:
    /// More would only freeze the game while they are rolled.
    static constexpr int MOST_AT_ONCE = 1'000'000;

    virtual std::vector<int> Ids() const = 0;
    virtual void Earn(int id, int number) const = 0;
    virtual void Simulate(int number) const = 0;

    void OnCreate() final;
    void OnClickSet() final;
    void OnClickSummon();
    /// The selected id and the number.
    std::optional<std::pair<int, int>> Read() const;

    Engine::Ref<Engine::Dropdown> dropDown;
    Engine::Ref<Engine::TextInput> petValueInput;
    Engine::Ref<Engine::Button> cheatSummonBtn;
};

class CheatItem final : public CheatCollectible {
    std::vector<int> Ids() const override;
    void Earn(int id, int number) const override;
    void Simulate(int number) const override;
};

class CheatPet final : public CheatCollectible {
    std::vector<int> Ids() const override;
    void Earn(int id, int number) const override;
    void Simulate(int number) const override;
};

/// Sets the level of a dungeon.
class CheatDungeon final : public CheatPanel {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnClickSet() override;

    Engine::Ref<Engine::Dropdown> dropDown;
    Engine::Ref<Engine::TextInput> valueInput;
};

/// Sets the enemy's age and the player's, each when its own input is valid.
class CheatCampaign final : public CheatPanel {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnClickSet() override;

    Engine::Ref<Engine::TextInput> enemyAgeInput;
    Engine::Ref<Engine::TextInput> allyAgeInput;
};

/// Renumbers the current main quest.
class CheatQuest final : public CheatPanel {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnClickSet() override;

    Engine::Ref<Engine::TextInput> valueInput;
};

}  // namespace Cheat
