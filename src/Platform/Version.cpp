/*
 * Hands callers the version text that is fixed when building.
 */
#include "Platform/Version.h"

namespace Platform {

std::string ApplicationVersion() {
    return GAME_VERSION;
}

}  // namespace Platform
