#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"

#include <bitset>
#include <memory>
#include <vector>

namespace Engine {

class Drawable;
class Fields;
class SceneObject;
struct DrawState;

/// The parts of a frame in which every running component may act.
enum class Phase { fixed_update, update, animate, layout };
inline constexpr int PHASE_COUNT = 4;

/// A piece of behaviour on a scene object. Subclasses list their template fields in Bind and override the hooks that
/// they need. An exception out of a hook is logged and the frame goes on.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Lists the fields that templates set and copies carry over. An override calls its base's first.
    virtual void Bind(Fields& fields);

    /// The object that carries the component. Not yet available in the constructor.
    SceneObject& Node() const { return *_node; }
    /// Unique in the run, among objects and components alike.
    int InstanceId() const { return _instanceId; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes the component from its object at the end of the frame.
    void Destroy();

    /// Ties a flow to this component's activity: it is stopped when the object is deactivated, or at once if it is
    /// inactive now. Stop the returned task to end it sooner.
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

    /// Lets the component change how its object and everything below it is drawn and hit. Returns what it draws itself.
    virtual const Drawable* Present(DrawState& state) const;

protected:
    /// Once, when the object first becomes active, with all fields bound; parents come before their children.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first Update or FixedUpdate.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Everything that is destroyed along with the component can still be reached.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    // Private so that no override can call them: reaching one of these takes the component off that phase's list.
    /// Every Clock::FIXED_STEP of game time.
    virtual void FixedUpdate() { Ignore(Phase::fixed_update); }
    /// Every frame, whatever the time scale.
    virtual void Update() { Ignore(Phase::update); }
    virtual void Animate() { Ignore(Phase::animate); }
    virtual void Layout() { Ignore(Phase::layout); }

    void Ignore(Phase phase) { _ignored.set(static_cast<int>(phase)); }
    void Run(Phase phase);
    /// Calls whichever hooks bring the component in line with its flags. Safe to call from inside those hooks.
    void Synchronize();

    SceneObject* _node = nullptr;
    Factory _factory = nullptr;
    int _instanceId = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
    std::bitset<PHASE_COUNT> _ignored;
    std::bitset<PHASE_COUNT> _listed;
    std::vector<Task<>> _routines;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace Engine
