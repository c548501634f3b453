#pragma once

#include "drive/Stage.h"

namespace Monkey {

/// Fills an empty data folder with the save of a rich player who has opened every feature, and binds it to an account,
/// so that the cloud has the same game. The seed decides how far the player has come.
void MakeLateSave(const Drive::Options& options);

}  // namespace Monkey
