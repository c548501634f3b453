#pragma once

#include "drive/Driver.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Monkey {

/// The game did something that it never may.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Somebody who holds the game: starts and closes it, knows the way through its menus, and notices when it breaks.
/// Every operation throws Fault for what it notices.
class Tester {
public:
    explicit Tester(Drive::Options options) : _options(std::move(options)) {}

    /// Closes the game if it runs, and starts it again; no frame has run yet.
    void Launch();
    /// Launches the game and waits for its main menu.
    void Start();
    /// Closes the game in order. The wall clock stays where it was for the next start.
    void Quit();
    Drive::Driver& Game() { return *_game; }

    /// No exception has escaped, and no balance is negative.
    void Check();
    /// What this run of the game has logged about the files that it set aside.
    std::vector<std::string> SetAside() const;
    bool Reads(std::string_view text) const;

    /// Waits until the control can be reached, and taps it.
    void Tap(std::string_view path);
    bool TryTap(std::string_view path);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    /// Lets time pass in the longest frames that the game accepts, which is cheap.
    void Idle(double seconds);

    /// Leaves whatever is open by its own buttons, until Fight can be tapped.
    void ReturnToMainMenu();
    /// Opens every screen and dialog that the main menu leads to, and fights a while in each kind of battle. What is
    /// locked is passed over.
    void Tour();

private:
    bool IsAtMainMenu();
    void StepBack();
    void Visit(const std::vector<std::string_view>& route);
    void Fight();
    void CheckTexts();
    [[noreturn]] void Fail(std::string_view problem);

    Drive::Options _options;
    std::unique_ptr<Drive::Driver> _game;
};

}  // namespace Monkey
