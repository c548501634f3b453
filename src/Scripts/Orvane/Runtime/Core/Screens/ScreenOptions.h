#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"

namespace Orvane {

/// How to push a screen or bring it to the front.
struct ScreenOptions {
    ScreenOptions(WindowOptions options, bool stack = true) : stack(stack), options(std::move(options)) {}
    ScreenOptions(PathText auto resourcePath, bool playAnimation = true, OnLoadCallback onLoaded = {},
                  bool loadAsync = true, bool stack = true, PoolingPolicy poolingPolicy = PoolingPolicy::UseSettings)
        : stack(stack),
          options(std::move(resourcePath), playAnimation, std::move(onLoaded), loadAsync, poolingPolicy) {}
    operator const WindowOptions&() const { return options; }

    /// False for a passing screen, which the next one replaces instead of covering it.
    bool stack;
    WindowOptions options;
};

}  // namespace Orvane
