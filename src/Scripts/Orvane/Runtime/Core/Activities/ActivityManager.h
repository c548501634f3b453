#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane {

/// Marks an object as having to do with activities. It has no behaviour.
class ActivityManager final : public Engine::Component {};

}  // namespace Orvane
