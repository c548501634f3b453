/*
 * Adds an optional sorting layer and order to the general window options, so that one argument
 * describes how an activity is shown. The constructor that starts from a path packs its loose
 * arguments into a WindowOptions and delegates to the other one.
 */
#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"
#include "Scripts/Orvane/Runtime/Foundation/SortingLayerId.h"

#include <optional>

namespace Orvane {

/// How to show an activity. It sorts with its layer unless both a sorting layer and an order are given.
struct ActivityOptions {
    ActivityOptions(WindowOptions options, std::optional<SortingLayerId> sortingLayer = {},
                    std::optional<int> orderInLayer = {})
        : sortingLayer(sortingLayer), orderInLayer(orderInLayer), options(std::move(options)) {}
    ActivityOptions(PathText auto resourcePath, bool playAnimation = true, OnLoadCallback onLoaded = {},
                    bool loadAsync = true, std::optional<SortingLayerId> sortingLayer = {},
                    std::optional<int> orderInLayer = {}, PoolingPolicy poolingPolicy = PoolingPolicy::UseSettings)
        : ActivityOptions(
              WindowOptions{std::move(resourcePath), playAnimation, std::move(onLoaded), loadAsync, poolingPolicy},
              sortingLayer, orderInLayer) {}
    // Hands out a reference to the member, not a copy, so the result must not outlive this object.
    operator const WindowOptions&() const { return options; }

    std::optional<SortingLayerId> sortingLayer;
    std::optional<int> orderInLayer;
    WindowOptions options;
};

}  // namespace Orvane
