/*
 * Builds the engine's subsystems, drives them through one frame at a time and takes them down in a
 * fixed order. Within a frame the clock moves first, so that everything after it sees the new
 * time; objects are destroyed and freed after the last animation and before layout. Singletons are
 * kept twice: `_slots` finds one by its type, `_instances` owns them in the order they were
 * stored.
 */
#include "Engine/Application.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/StringTables.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Components.h"
#include "Engine/Core/LogBook.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweener.h"
#include "Engine/Ui/Input.h"

namespace Engine {

Application::Application(ApplicationOptions options)
    : _options(std::move(options)),
      _clock(_options.WallClock),
      _random(_options.Seed),
      _logs(std::make_unique<LogBook>(DataFolder().empty() ? "" : DataFolder() / "game.log", _clock)),
      _components(std::make_unique<ComponentRegistry>()),
      _scheduler(std::make_unique<Engine::Scheduler>(_clock)),
      _tweener(std::make_unique<Engine::Tweener>()),
      _scene(std::make_unique<Engine::Scene>()),
      _assets(std::make_unique<AssetStore>(_options.AssetFolders)),
      _strings(std::make_unique<StringTables>(_options.AssetFolders)),
      _input(std::make_unique<Engine::Input>()),
      _renderer(std::make_unique<Engine::Renderer>(_options.Rasterizer)) {
    // A throw here leaves `s_current` alone: the destructor of a half-built object does not run,
    // so the first application stays current.
    if (s_current) {
        throw std::logic_error("Only one Application can run at a time.");
    }
    RegisterComponents(*_components);
    s_current = this;
}

Application::~Application() {
    _quitting = true;
    _scene->DestroyEverything();
    _scheduler->StopAll();
    _tweener->KillAll();
    // Before the instances, which the destructors of components may still use.
    _scene->FreeDestroyed();
    // The slot is emptied before `instance` dies at the end of the loop body, so a lookup of that
    // type during its destructor gives null, while instances stored earlier can still be found.
    while (!_instances.empty()) {
        const auto [slot, instance] = std::move(_instances.back());
        _instances.pop_back();
        _slots[slot] = nullptr;
    }
    _scheduler->StopAll();
    _scene.reset();
    s_current = nullptr;
}

void Application::RunFrame(float seconds) {
    const int fixedSteps = _clock.Advance(seconds);
    _input->Dispatch();
    _scene->StartNewComponents();
    for (int step = 0; step < fixedSteps; ++step) {
        _scene->Run(Phase::fixed_update);
    }
    _scene->Run(Phase::update);
    _scheduler->ResumeDue();
    _tweener->Step(_clock.DeltaTime());
    _scene->Run(Phase::animate);
    _scene->DestroyPending();
    _scheduler->EndOrphans();
    _scene->FreeDestroyed();
    _scene->Run(Phase::layout);
    // A run that draws nothing, such as a test, has no frame to keep smooth and would only be slowed down.
    if (_renderer->IsDrawing()) {
        _assets->ReadAheadStep();
    }
}

void Application::Store(std::size_t slot, std::shared_ptr<void> instance) {
    // Slot numbers are counted per process, not per run, so after a restart the first type stored
    // may have slot 7 and grow an empty table to 8. Storing a type again redirects its slot, but
    // the earlier instance stays owned until the end.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = instance.get();
    _instances.emplace_back(slot, std::move(instance));
}

}  // namespace Engine
