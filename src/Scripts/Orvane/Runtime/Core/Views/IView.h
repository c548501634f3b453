#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace Orvane {

/// A piece of UI that the framework shows or manages. Once it is destroyed, it reads as empty and ignores writes.
class IView {
public:
    virtual ~IView() = default;

    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual bool ActiveSelf() const = 0;
    virtual void SetActiveSelf(bool active) = 0;
    virtual Engine::SceneObject* RectTransform() const = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    /// Added to the view's object when it has none.
    virtual Engine::CanvasGroup* CanvasGroup() const = 0;
    /// The container, or the pool holder, that the view was last put into.
    virtual Engine::SceneObject* Parent() const = 0;
    virtual Engine::SceneObject* Owner() const = 0;
};

/// A view whose direct children can be views.
class IViewGroup : public virtual IView {
public:
    /// In sibling order; valid until the next query.
    virtual const std::vector<Engine::Ref<IView>>& GetViews() = 0;
    virtual bool TryGetView(std::string_view viewName, Engine::Ref<IView>& view) = 0;
    virtual void AddView(IView* view, bool worldPositionStays = false) = 0;
    /// `onAdd` is called also for a view that is a child already.
    virtual void AddView(IView* view, const std::function<void(Engine::SceneObject&)>& onAdd) = 0;
    virtual void RemoveView(IView* view, bool worldPositionStays = false) = 0;
};

/// Marks the views that are windows.
class IWindow : public virtual IView {};

}  // namespace Orvane
