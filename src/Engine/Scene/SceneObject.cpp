/*
 * Keeps the scene tree consistent: the links between parents and children, positions worked out
 * through the chain of parents, and a cached activity flag per object. Roots have no parent and
 * stand in the scene's own list, which Siblings hides from the code that reorders. SetActive and
 * SetParent both end in RefreshActivity, which settles the flags of the whole subtree before it
 * runs a component hook.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Application.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Searches breadth first, so a shallow match wins over a deeper one; the root itself is no
// candidate. The prefix test spares other names the string that BaseName builds: for "Hand",
// "Handle" passes it but fails the comparison, while "Hand(Clone)" passes both.
SceneObject* NearestDescendant(const SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> queue = root.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->Name.starts_with(name) && candidate->BaseName() == name) {
            return candidate;
        }
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

}  // namespace

std::string SceneObject::BaseName() const {
    return Name.substr(0, Name.find("(Clone)"));
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + BaseName() : BaseName();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf != active) {
        _activeSelf = active;
        RefreshActivity();
    }
}

void SceneObject::Destroy() {
    App().Scene()._doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr, true);
    _persistent = true;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : App().Scene()._roots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent || _ending) {
        return;
    }
    // The IsWithin test refuses the object itself and its descendants as the new parent; such a
    // loop would make the recursive walks endless.
    if (_isTemplate || (parent && (parent->_isTemplate || !parent->IsAlive() || parent->IsWithin(*this)))) {
        throw std::logic_error(
            fmt::format("\"{}\" cannot be moved below \"{}\".", Path(), parent ? parent->Path() : ""));
    }
    // Read before relinking, because it is computed through the old parent. Siblings goes by
    // _parent too, so the erase must come before the assignment and the push_back after it.
    const Vec2 worldPosition = WorldPosition();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    // Only the position is restored; Rotation and Scale stay relative to the new parent.
    if (keepWorldPosition) {
        SetWorldPosition(worldPosition);
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        // The index counts places after the removal: in A B C, moving A to 1 gives B A C.
        // SetAsLastSibling passes 3 there, which is clamped to 2, the end.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    SceneObject* found = nullptr;
    for (const auto name : Split(path, "/")) {
        // Takes the first match of each step and never goes back: if the nearest "Arm" has no
        // "Hand" below it, another "Arm" is not tried.
        found = NearestDescendant(found ? *found : *this, name);
        if (!found) {
            break;
        }
    }
    return found;
}

Rect SceneObject::LocalRect() const {
    // With equal anchors the parent's size is multiplied by zero, so an empty rectangle serves as
    // well and the walk up the parents ends here.
    return RectIn(AnchorMin == AnchorMax ? Rect{} : ParentRect());
}

Vec2 SceneObject::LocalPosition() const {
    return AnchorPointIn(ParentRect()) + Position;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    Position = position - AnchorPointIn(ParentRect());
}

void SceneObject::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Inverse()(position) : position);
}

Affine SceneObject::WorldTransform() const {
    const Affine local = TransformIn(ParentRect());
    return _parent ? _parent->WorldTransform() * local : local;
}

void SceneObject::RebuildLayout() {
    for (SceneObject* child : _children) {
        if (child->_activeSelf) {
            child->RebuildLayout();
        }
    }
    RunLayout();
}

void SceneObject::RunLayout() {
    for (const auto& component : _components) {
        if (component->_enabled && !component->_ignored[static_cast<int>(Phase::layout)]) {
            component->Run(Phase::layout);
        }
    }
}

Component& SceneObject::Attach(Component::Factory factory) {
    Component& component = *_components.emplace_back(factory());
    component._node = this;
    component._factory = factory;
    component._instanceId = App().Scene().NextInstanceId();
    return component;
}

Component& SceneObject::AddComponent(Component::Factory factory) {
    Component& component = Attach(factory);
    component.Synchronize();
    return component;
}

void SceneObject::RefreshActivity(std::vector<SceneObject*>& changed) {
    const bool active = _activeSelf && !_ending && !_isTemplate && (!_parent || _parent->_activeInHierarchy);
    // An unchanged flag ends the walk, since the flags below depend on it: switching on a child of
    // an inactive parent lists nothing and runs no hooks.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    changed.push_back(this);
    for (SceneObject* child : _children) {
        child->RefreshActivity(changed);
    }
}

void SceneObject::RunActivityHooks(const std::vector<SceneObject*>& changed) {
    for (const SceneObject* object : changed) {
        // By index, because a hook may add components.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            object->_components[i]->Synchronize();
        }
    }
}

void SceneObject::RefreshActivity() {
    std::vector<SceneObject*> changed;
    RefreshActivity(changed);
    RunActivityHooks(changed);
}

}  // namespace Engine
