#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"

#include <string>
#include <utility>

namespace Orvane {

class View;

/// What a container keeps for a view that it holds. The path is the view's identity in stacks and pools, and the
/// policy decides what becomes of it when it is released.
template <class T = View>
struct ViewRef {
    ViewRef() = default;
    ViewRef(Engine::Ref<T> view, std::string resourcePath, Orvane::PoolingPolicy poolingPolicy)
        : PoolingPolicy(poolingPolicy), View(std::move(view)), ResourcePath(std::move(resourcePath)) {}
    template <std::derived_from<T> U>
    ViewRef(const ViewRef<U>& other) : ViewRef(other.View, other.ResourcePath, other.PoolingPolicy) {}

    Orvane::PoolingPolicy PoolingPolicy = Orvane::PoolingPolicy::UseSettings;
    Engine::Ref<T> View;
    std::string ResourcePath;
};

}  // namespace Orvane
