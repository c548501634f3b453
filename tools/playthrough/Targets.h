#pragma once

#include "playthrough/Chronicle.h"

namespace Playthrough {

/// Whose targets of docs/balance.md a game is judged by.
enum class Standard { sensible, newcomer };

/// A sentence for each target that a game played from its start has missed. Of a game that was stopped early, only the
/// finished ages are judged.
std::vector<std::string> MissedTargets(const Chronicle& chronicle, Standard standard);

}  // namespace Playthrough
