#pragma once

#include "Engine/Scene/SceneObject.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

class CopyMap;

/// Owns every scene object and calls the hooks of their components. The memory of what is destroyed stays valid until
/// the end of the frame, so code may destroy the very thing that is calling it.
class Scene {
public:
    /// The key of the scene that was loaded last.
    const std::string& Name() const { return _name; }
    /// How many scenes have been loaded in this run.
    int LoadCount() const { return _loadCount; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    /// Disables and destroys at once all objects but those kept across scenes; the children of the template `key` then
    /// become the new roots. When the template cannot be read, this throws and the old scene stays.
    void Load(const std::string& key);

    /// A new, active, empty object.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Copies a template or a live object with everything below it, adding "(Clone)" to the name. Fields that point
    /// into the original point into the copy. If the copy is active, its hooks have run when this returns.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    /// Copies the object of a component and returns the copy's component.
    template <std::derived_from<Component> T>
    T& Instantiate(const T& original, SceneObject* parent = nullptr) {
        return static_cast<T&>(InstantiateOwnerOf(original, parent));
    }

    /// The first T on an active object, in hierarchy order.
    template <class T>
    T* FindByType(bool includeInactive = false) const {
        for (const SceneObject* root : _roots) {
            T* found =
                includeInactive || root->IsActiveSelf() ? root->GetComponentInChildren<T>(includeInactive) : nullptr;
            if (found) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllByType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) {
            if (includeInactive || root->IsActiveSelf()) {
                root->CollectComponents(found, includeInactive);
            }
        }
        return found;
    }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class TemplateReader;

    int NextInstanceId() { return ++_lastInstanceId; }
    SceneObject& Allocate(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, CopyMap& copies);
    SceneObject& Copy(const SceneObject& original, SceneObject* parent, CopyMap& copies);
    Component& InstantiateOwnerOf(const Component& original, SceneObject* parent);
    void Enlist(Component& component);

    void StartNewComponents();
    void Run(Phase phase);
    void DestroyPending();
    void DestroyRoots(bool persistentToo);
    void DestroyEverything();
    void DestroyNow(const std::vector<SceneObject*>& objects);
    static void End(Component& component);
    void FreeDestroyed();

    std::string _name;
    int _loadCount = 0;
    int _lastInstanceId = 0;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _unstarted;
    std::array<std::vector<Component*>, PHASE_COUNT> _phases;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<SceneObject*> _deadObjects;
    std::vector<Component*> _deadComponents;
};

}  // namespace Engine
