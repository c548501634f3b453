#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/Args.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Orvane {

class Window;

/// Whether a view is parked for reuse when its container releases it.
enum class PoolingPolicy : std::uint8_t { UseSettings, EnablePooling, DisablePooling };

/// Called once the container has the window, before the window's Initialize.
using OnLoadCallback = std::function<void(Window&, const Args&)>;

/// Text of any kind, so that a literal converts to options in one step.
template <class T>
concept PathText = std::convertible_to<T, std::string>;

/// How a container is to obtain a window. A resource path alone converts to these options.
struct WindowOptions {
    WindowOptions(PathText auto resourcePath, bool playAnimation = true, OnLoadCallback onLoaded = {},
                  bool loadAsync = true, PoolingPolicy poolingPolicy = PoolingPolicy::UseSettings)
        : loadAsync(loadAsync),
          playAnimation(playAnimation),
          poolingPolicy(poolingPolicy),
          resourcePath(std::move(resourcePath)),
          onLoaded(std::move(onLoaded)) {}

    bool loadAsync;
    bool playAnimation;
    PoolingPolicy poolingPolicy;
    std::string resourcePath;
    OnLoadCallback onLoaded;
};

}  // namespace Orvane
