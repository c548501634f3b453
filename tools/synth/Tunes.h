#pragma once

#include <vector>

#include "Track.h"

namespace Synth {

/// The looping themes of the main menu and of battle.
std::vector<Track> MakeTunes();

}  // namespace Synth
