#pragma once

#include "playthrough/Chronicle.h"

namespace Playthrough {

/// A sentence for each target of docs/balance.md that a game played from its start has missed. Of a game that was
/// stopped early, only the finished ages are judged.
std::vector<std::string> MissedTargets(const Chronicle& chronicle);

}  // namespace Playthrough
