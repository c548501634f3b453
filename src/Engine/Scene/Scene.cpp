/*
 * Builds object trees by copying, calls components phase by phase and takes trees down in stages.
 * A copy is made in two passes, first objects and components, with the pairs noted in a CopyMap,
 * then fields through that map; activity hooks wait for both. Components that begin to run enter
 * through Enlist, get OnStart from StartNewComponents and are called by Run while they stay
 * listed. Destruction runs hooks and marks things dead in DestroyNow or DestroyPending, and
 * FreeDestroyed later clears the lists and releases the memory.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

void CopyFields(const SceneObject& original, const CopyMap& copies) {
    for (const auto& component : original.Components()) {
        // CopyTree makes no twin for a destroyed component, so Translate would return the original
        // and its fields would be copied onto themselves.
        if (component->IsAlive()) {
            Fields::Copy(*component, *copies.Translate(component.get()), copies);
        }
    }
    for (const SceneObject* child : original.Children()) {
        CopyFields(*child, copies);
    }
}

void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& subtree) {
    subtree.push_back(&object);
    for (SceneObject* child : object.Children()) {
        CollectSubtree(*child, subtree);
    }
}

}  // namespace

void Scene::Load(const std::string& key) {
    const SceneObject& scene = App().Assets().Require<SceneObject>(key);
    DestroyRoots(false);
    _name = key;
    ++_loadCount;

    CopyMap copies;
    std::vector<SceneObject*> activated;
    for (const SceneObject* root : scene.Children()) {
        CopyTree(*root, nullptr, copies).RefreshActivity(activated);
    }
    // Fields wait until all roots are copied, because a field under the first root may point below
    // the second, whose copy the map must already hold.
    for (const SceneObject* root : scene.Children()) {
        CopyFields(*root, copies);
    }
    SceneObject::RunActivityHooks(activated);
}

SceneObject& Scene::Allocate(std::string name, SceneObject* parent, bool isTemplate) {
    SceneObject& object = *_objects.emplace_back(new SceneObject);
    object.Name = std::move(name);
    object._instanceId = NextInstanceId();
    // _objects[_slot] must be the object itself at all times; FreeDestroyed finds what it releases
    // by this index.
    object._slot = _objects.size() - 1;
    object._isTemplate = isTemplate;
    object._parent = parent;
    if (parent || !isTemplate) {
        object.Siblings().push_back(&object);
    }
    return object;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Allocate(std::move(name), parent, false);
    object.RefreshActivity();
    return object;
}

SceneObject& Scene::CopyTree(const SceneObject& original, SceneObject* parent, CopyMap& copies) {
    SceneObject& copy = Allocate(original.Name, parent, false);
    // Assigns only the Placement part, so the copy keeps its own id, slot and parent.
    static_cast<Placement&>(copy) = original;
    copy._activeSelf = original._activeSelf;
    copies.Add(original, copy);
    for (const auto& component : original._components) {
        if (component->IsAlive()) {
            Component& twin = copy.Attach(component->_factory);
            twin._enabled = component->_enabled;
            copies.Add(*component, twin);
        }
    }
    for (const SceneObject* child : original._children) {
        CopyTree(*child, &copy, copies);
    }
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    CopyMap copies;
    return Copy(original, parent, copies);
}

Component& Scene::InstantiateOwnerOf(const Component& original, SceneObject* parent) {
    // A dead component gets no twin in CopyTree, so the lookup below would hand back the original
    // instead of a copy.
    if (!original.IsAlive()) {
        throw DeadReference("A destroyed component cannot be copied.");
    }
    CopyMap copies;
    Copy(original.Node(), parent, copies);
    return *copies.Translate(const_cast<Component*>(&original));
}

SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent, CopyMap& copies) {
    // CopyTree adds the copy to its parent before walking the original's children, so a parent
    // inside the original would make it walk into its own copy.
    if (parent && parent->IsWithin(original)) {
        throw std::logic_error("\"" + original.Path() + "\" cannot be copied into itself.");
    }
    SceneObject& copy = CopyTree(original, parent, copies);
    copy.Name += "(Clone)";
    CopyFields(original, copies);
    copy.RefreshActivity();
    return copy;
}

void Scene::Enlist(Component& component) {
    if (!component._started) {
        _unstarted.push_back(&component);
    }
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        // A component that was disabled and enabled again between two runs is still on the list,
        // and _listed keeps it from being called twice.
        if (!component._listed[phase] && !component._ignored[phase]) {
            component._listed.set(phase);
            _phases[phase].push_back(&component);
        }
    }
}

void Scene::StartNewComponents() {
    // By index: what a start hook creates starts in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component& component = *_unstarted[i];
        // One that is not running now is dropped unstarted; Enlist queues it again when it is next
        // enabled. The flag also covers a component that was queued twice.
        if (component._running && !std::exchange(component._started, true)) {
            Log::Guard([&] { component.OnStart(); });
        }
    }
    _unstarted.clear();
}

void Scene::Run(Phase phase) {
    const int index = static_cast<int>(phase);
    const bool needsStart = phase == Phase::fixed_update || phase == Phase::update;
    auto& components = _phases[index];
    // The count is fixed beforehand: if one of three components enables a fourth, that one lands
    // at index 3 and waits for the phase's next run. Indexing also survives the list growing.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component& component = *components[i]; component._running && (component._started || !needsStart)) {
            component.Run(phase);
        }
    }
    // Drops what stopped running or turned out not to override this phase's hook, and keeps
    // _listed true to the list so that Enlist can add a component again later.
    std::erase_if(components, [index](Component* component) {
        component->_listed[index] = component->_running && !component->_ignored[index];
        return !component->_listed[index];
    });
}

void Scene::DestroyPending() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Hooks may doom more while this runs. Those go into the emptied member list, not the one
        // being walked, and the outer loop picks them up.
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object && !object->_isTemplate) {
                DestroyNow({object.Get()});
            }
        }
        for (const auto& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                End(*component);
                component->MarkDestroyed();
                _deadComponents.push_back(component);
            }
        }
    }
}

void Scene::DestroyRoots(bool persistentToo) {
    // The hooks of the dying may create more objects, which go too.
    while (true) {
        std::vector<SceneObject*> roots = _roots;
        // A root that is already ending belongs to a DestroyNow still at work, perhaps the one
        // whose hook led here.
        std::erase_if(roots,
                      [=](const SceneObject* root) { return root->_ending || (root->_persistent && !persistentToo); });
        if (roots.empty()) {
            return;
        }
        DestroyNow(roots);
    }
}

void Scene::DestroyEverything() {
    // Persistent objects go last, so the hooks of all others can still reach them.
    DestroyRoots(false);
    DestroyRoots(true);
}

void Scene::End(Component& component) {
    // Setting _ending first makes Synchronize see the component as inactive, which stops its
    // routines and disables it, and keeps a hook that leads back here from ending it twice.
    if (!std::exchange(component._ending, true)) {
        component.Synchronize();
        if (component._created) {
            Log::Guard([&] { component.OnDestroy(); });
        }
    }
}

void Scene::DestroyNow(const std::vector<SceneObject*>& objects) {
    // The subtree is collected anew for each stage, because hooks may have added or moved objects
    // since the last one.
    const auto everything = [&] {
        std::vector<SceneObject*> subtree;
        for (SceneObject* object : objects) {
            CollectSubtree(*object, subtree);
        }
        return subtree;
    };

    std::vector<SceneObject*> deactivated;
    for (SceneObject* object : everything()) {
        object->_ending = true;
        object->RefreshActivity(deactivated);
    }
    SceneObject::RunActivityHooks(deactivated);
    // A hook may move more objects below the dying, and those get their hooks too.
    for (bool hooksRan = true; std::exchange(hooksRan, false);) {
        for (const SceneObject* object : everything()) {
            // By index, since a hook may add components to this object. The passes repeat until
            // one finds nothing left to end.
            for (std::size_t i = 0; i < object->_components.size(); ++i) {
                hooksRan |= !object->_components[i]->_ending;
                End(*object->_components[i]);
            }
        }
    }

    // Marking waits until all hooks are done, so that they can still reach everything dying with
    // them. The IsAlive check keeps an object out of _deadObjects a second time, as it must be
    // freed once.
    for (SceneObject* object : everything()) {
        for (const auto& component : object->_components) {
            component->MarkDestroyed();
        }
        if (object->IsAlive()) {
            object->_ending = true;
            object->MarkDestroyed();
            _deadObjects.push_back(object);
        }
    }
    for (SceneObject* object : objects) {
        std::erase(object->Siblings(), object);
    }
}

void Scene::FreeDestroyed() {
    if (_deadObjects.empty() && _deadComponents.empty()) {
        return;
    }
    // What was made below an object after its destruction has never been active, and goes with it.
    for (std::size_t i = 0; i < _deadObjects.size(); ++i) {
        // Works on a copy of the children, because DestroyNow unlinks the child from the real
        // list. It also appends to _deadObjects, so this loop goes on to reach the children's own
        // children.
        for (SceneObject* child : std::vector{_deadObjects[i]->_children}) {
            if (child->IsAlive()) {
                DestroyNow({child});
            }
        }
    }
    const auto dead = [](const Component* component) { return !component->IsAlive(); };
    // These lists hold plain pointers and the test reads the component, so they must be cleared
    // before anything is freed.
    std::erase_if(_unstarted, dead);
    for (auto& components : _phases) {
        std::erase_if(components, dead);
    }
    // Single components go before objects, because _node must still be valid here; the other dead
    // components are freed with their objects.
    for (const Component* component : std::exchange(_deadComponents, {})) {
        std::erase_if(component->_node->_components,
                      [component](const auto& owned) { return owned.get() == component; });
    }
    for (const SceneObject* object : std::exchange(_deadObjects, {})) {
        const std::size_t slot = object->_slot;
        // Fills the gap with the last object: when slot 1 of five is freed, the object in slot 4
        // moves to 1 and its _slot becomes 1.
        std::swap(_objects[slot], _objects.back());
        _objects[slot]->_slot = slot;
        // Freed only once the list is in order again, because a component's destructor may create objects.
        const auto freed = std::move(_objects.back());
        _objects.pop_back();
    }
}

}  // namespace Engine
