#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Orvane/Runtime/Core/Shared/TransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Core/Views/IView.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/AnimationPlayer.h"

#include <string>
#include <vector>

namespace Orvane {

class WayfarerSettings;

/// The component behind everything that the framework shows: screens, modals, activities, sheets, backdrops and the
/// layers that hold them.
class View : public Engine::Component, public virtual IView {
public:
    void Bind(Engine::Fields& fields) override;

    std::string Name() const override;
    void SetName(std::string name) override;
    bool ActiveSelf() const override;
    void SetActiveSelf(bool active) override;
    Engine::SceneObject* RectTransform() const override { return Owner(); }
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    Engine::CanvasGroup* CanvasGroup() const override;
    Engine::SceneObject* Parent() const override { return IsAlive() ? _parent.Get() : nullptr; }
    virtual void SetParent(Engine::SceneObject* parent) { _parent = parent; }
    Engine::SceneObject* Owner() const override { return IsAlive() ? &Node() : nullptr; }

    /// Calls `start` on one element after the other, each once the task of the one before is complete. A failure ends
    /// the walk.
    template <class Element, class Start>
    static Engine::Task<> WaitForAsync(std::vector<Element> elements, Start start) {
        for (const Element& element : elements) {
            co_await start(element);
        }
    }

    /// Waits until the art of the view, and of what enters `alongside` it such as a dialog's backdrop, is ready to
    /// show, which is the last step before its animation: until then the view stays unseen. A view that ends meanwhile
    /// ends the wait, and with it the transition that awaits it, as its animation would.
    Engine::Task<> ArtAsync(Engine::Ref<View> alongside = {}) const;
    /// For a view that is to leave: while the world of a scene that has just been loaded is out of the picture, waits
    /// for the next view to show after waiting for its art, such as the scene's first screen, so that the picture
    /// before stays whole until the new one replaces it. Ends at once when no scene waits to show, as in a run that
    /// draws no frames.
    static Engine::Task<> NewSceneAsync();

    /// What the animation rules of a partner view are matched against.
    std::string Identifier;
    /// Set by the container that makes or reuses the view.
    Engine::Ref<WayfarerSettings> Settings;

protected:
    View() = default;

    /// Takes the identifier from the object's name, unless the template gives one of its own.
    void SetIdentifer();
    /// Covers Parent again, undoing what an animation did to the position and the scale.
    void Stretch();
    /// Activates and stretches the view, at that alpha.
    void Reveal(float alpha);
    Engine::Task<> PlayAnimation(Link<ITransitionAnimation> animation, const View* partner, ProgressReporter progress);

    /// Moves the view ahead of its first sibling of a higher order, or else to the end. All siblings must be Ts.
    template <class T>
    void PlaceByRenderingOrder(int order) {
        Node().SetAsLastSibling();
        for (const Engine::SceneObject* sibling : _parent->Children()) {
            const Engine::Ref<T> view = sibling->GetComponent<T>();
            if (view->RenderingOrder() > order) {
                Node().SetSiblingIndex(sibling->SiblingIndex());
                return;
            }
        }
    }

private:
    bool _useTemplateNameAsIdentifier = true;
    Engine::Ref<Engine::SceneObject> _parent;
    mutable Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Orvane
