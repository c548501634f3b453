#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where an object stands in its parent. Every object is a rectangle; one in the world simply has no size, so that its
/// children's positions are plain offsets.
struct Placement {
    /// The pivot's offset from the anchors: the anchored position in the UI, the local position in the world.
    Vec2 Position{0};
    /// The size beyond the span of the anchors; the size itself when both anchors coincide.
    Vec2 SizeDelta{0};
    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    /// The fraction of its own rectangle that the object turns and scales about.
    Vec2 Pivot{0.5f};
    /// A negative x mirrors the object.
    Vec2 Scale{1};
    /// Degrees, anticlockwise.
    float Rotation = 0;

    /// The own rectangle, around the pivot.
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = parent.Size() * (AnchorMax - AnchorMin) + SizeDelta;
        return {-size * Pivot, size * (1.0f - Pivot)};
    }
    Vec2 AnchorPointIn(const Rect& parent) const { return parent.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot); }
    Affine TransformIn(const Rect& parent) const {
        return Affine::Of(AnchorPointIn(parent) + Position, Rotation, Scale);
    }

    /// Puts the corners at these offsets from the two anchors.
    void SetOffsets(Vec2 min, Vec2 max) {
        SizeDelta = max - min;
        Position = min + SizeDelta * Pivot;
    }
};

/// A node of the scene: a name, a placement, children and components. The scene owns it; everyone else holds a Ref. A
/// template is such a tree too, one that stands outside the scene and is never active.
class SceneObject final : public Object, public Placement {
public:
    std::string Name;

    int InstanceId() const { return _instanceId; }
    /// The name without the "(Clone)" of a copy.
    std::string BaseName() const;
    /// The base names from the root down, joined by '/'.
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the hooks of the components concerned before it returns.
    void SetActive(bool active);
    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    /// Lets the object outlive scene loads. It leaves its parent if it has one.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return _parent; }
    /// Later children are drawn over earlier ones. Copy the list before a loop that changes it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes the object the last child of `parent`, or a root for null. Does nothing when that is its parent already.
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows names joined by '/', each the nearest descendant of the one before, active or not.
    SceneObject* Find(std::string_view path) const;

    /// The rectangle in the object's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// The pivot's position in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// In world units, or in canvas units below a canvas.
    Vec2 WorldPosition() const { return _parent ? WorldTransform().Origin : Position; }
    void SetWorldPosition(Vec2 position);
    Affine WorldTransform() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    /// Lays out this object and everything below it now, rather than at the end of the frame.
    void RebuildLayout();
    /// Runs the layout hooks of this object alone.
    void RunLayout();

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component; on an active object its creation and enable hooks run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(Component::Factory factory);

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get()); found && component->IsAlive()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Searches this object and then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Searches this object and then its descendants, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (includeInactive || (*child)->_activeSelf) {
                found = (*child)->GetComponentInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }

private:
    friend class Scene;
    friend class TemplateReader;

    SceneObject() = default;

    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) {
                found.push_back(match);
            }
        }
        for (const SceneObject* child : _children) {
            if (includeInactive || child->_activeSelf) {
                child->CollectComponents(found, includeInactive);
            }
        }
    }

    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    std::vector<SceneObject*>& Siblings() const;
    Component& Attach(Component::Factory factory);
    /// Brings the activity flags of the subtree up to date and lists the objects whose flag changed, parents first.
    void RefreshActivity(std::vector<SceneObject*>& changed);
    static void RunActivityHooks(const std::vector<SceneObject*>& changed);
    void RefreshActivity();

    int _instanceId = 0;
    std::size_t _slot = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplate = false;
    bool _persistent = false;
    bool _ending = false;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine
