#pragma once

#include "drive/Stage.h"

#include <string>
#include <string_view>

namespace Drive {

/// The real game on a stage, played by the one-line commands that docs/driving.md lists.
class Driver : public Stage {
public:
    /// Starts the game; no frame has run yet.
    explicit Driver(const Options& options);

    /// Carries out one command and answers with one line of JSON.
    std::string Execute(std::string_view line);

    /// The key of the top screen; empty when there is none.
    std::string Screen() const;
    /// Bottom first.
    std::vector<std::string> Modals() const;
    std::vector<std::string> Activities() const;
    /// Whether a screen or a dialog is coming or going.
    bool IsInTransition() const;
};

}  // namespace Drive
