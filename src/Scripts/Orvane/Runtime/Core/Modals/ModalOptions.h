#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"

#include <optional>

namespace Orvane {

/// How to push a modal or bring it to the front. What is not given for the backdrop stays as its template has it.
struct ModalOptions {
    ModalOptions(WindowOptions options, std::optional<float> backdropAlpha = {},
                 std::optional<bool> closeWhenClickOnBackdrop = {}, std::string modalBackdropResourcePath = {})
        : backdropAlpha(backdropAlpha),
          closeWhenClickOnBackdrop(closeWhenClickOnBackdrop),
          modalBackdropResourcePath(std::move(modalBackdropResourcePath)),
          options(std::move(options)) {}
    ModalOptions(PathText auto resourcePath, bool playAnimation = true, OnLoadCallback onLoaded = {},
                 bool loadAsync = true, std::optional<float> backdropAlpha = {},
                 std::optional<bool> closeWhenClickOnBackdrop = {}, std::string modalBackdropResourcePath = {},
                 PoolingPolicy poolingPolicy = PoolingPolicy::UseSettings)
        : ModalOptions(
              WindowOptions{std::move(resourcePath), playAnimation, std::move(onLoaded), loadAsync, poolingPolicy},
              backdropAlpha, closeWhenClickOnBackdrop, std::move(modalBackdropResourcePath)) {}
    operator const WindowOptions&() const { return options; }

    std::optional<float> backdropAlpha;
    std::optional<bool> closeWhenClickOnBackdrop;
    /// Blank for the settings' backdrop.
    std::string modalBackdropResourcePath;
    WindowOptions options;
};

}  // namespace Orvane
