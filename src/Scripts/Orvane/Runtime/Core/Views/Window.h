#pragma once

#include "Scripts/Orvane/Runtime/Core/Views/View.h"

namespace Orvane {

/// A view that can hold other views: a screen, a modal, an activity or a container layer.
class Window : public View, public IViewGroup, public IWindow {
public:
    const std::vector<Engine::Ref<IView>>& GetViews() override;
    bool TryGetView(std::string_view viewName, Engine::Ref<IView>& view) override;
    void AddView(IView* view, bool worldPositionStays = false) override;
    void AddView(IView* view, const std::function<void(Engine::SceneObject&)>& onAdd) override;
    void RemoveView(IView* view, bool worldPositionStays = false) override;

protected:
    Window() = default;

private:
    void FindViews();

    std::vector<Engine::Ref<IView>> _views;
};

}  // namespace Orvane
