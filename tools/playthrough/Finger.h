#pragma once

#include "drive/Driver.h"

#include <functional>

namespace Playthrough {

/// Taps through the menus as a person does: a moment between two taps, and whatever pops up is closed first.
class Finger {
public:
    explicit Finger(Drive::Driver& game) : _game(game) {}

    /// Closes any dialog in the way but the one that the path begins with. Throws Drive::Failure when the object stays
    /// out of reach.
    void Press(const std::string& path);
    /// Goes to a menu screen through the navigation bar, unless it shows already.
    void GoTo(const std::string& screen);
    void CloseDialogs();

    void WaitForScreen(const std::string& screen);
    /// Throws Drive::Failure, naming what was awaited, when the condition takes too long.
    void WaitUntil(const std::function<bool()>& condition, std::string_view awaited);

private:
    void Pause();
    void CloseDialog(const std::string& dialog);

    Drive::Driver& _game;
};

}  // namespace Playthrough
