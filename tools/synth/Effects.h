#pragma once

#include <vector>

#include "Track.h"

namespace Synth {

/// The sounds of buttons, coins, weapons, hits and deaths.
std::vector<Track> MakeEffects();

}  // namespace Synth
