/*
 * Treats the direct children of a window's object as its views. Both queries rebuild the same list
 * from the scene, so they follow changes made elsewhere, and either one invalidates what an
 * earlier GetViews returned.
 */
#include "Scripts/Orvane/Runtime/Core/Views/Window.h"

#include "Scripts/Orvane/Runtime/Foundation/RectTransformExtensions.h"

#include <algorithm>

namespace Orvane {

const std::vector<Engine::Ref<IView>>& Window::GetViews() {
    FindViews();
    return _views;
}

bool Window::TryGetView(std::string_view viewName, Engine::Ref<IView>& view) {
    FindViews();
    const auto found = std::ranges::find_if(_views, [&](const auto& child) { return child->Name() == viewName; });
    // Written on failure too, which clears what the caller had in it. Among children of the same
    // name, the first sibling wins.
    view = found == _views.end() ? Engine::Ref<IView>{} : *found;
    return found != _views.end();
}

void Window::AddView(IView* view, bool worldPositionStays) {
    RectTransformExtensions::AddChild(Node(), view ? view->RectTransform() : nullptr, worldPositionStays);
}

void Window::AddView(IView* view, const std::function<void(Engine::SceneObject&)>& onAdd) {
    AddView(view);
    if (onAdd && view && view->RectTransform()) {
        onAdd(*view->RectTransform());
    }
}

void Window::RemoveView(IView* view, bool worldPositionStays) {
    RectTransformExtensions::RemoveChild(Node(), view ? view->RectTransform() : nullptr, worldPositionStays);
}

void Window::FindViews() {
    _views.clear();
    for (const Engine::SceneObject* child : Node().Children()) {
        if (IView* view = child->GetComponent<IView>()) {
            // IView carries no lifetime of its own, so the Ref takes it from the component. The
            // cast throws for an IView that is no Component.
            _views.emplace_back(view, dynamic_cast<Engine::Component&>(*view));
        }
    }
}

}  // namespace Orvane
