#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AssetStore;
class ComponentRegistry;
class Desktop;
class Input;
class LogBook;
class Rasterizer;
class Renderer;
class Scene;
class Scheduler;
class Speaker;
class StringTables;
class Tweener;

struct ApplicationOptions {
    /// An asset of a later folder replaces the one with the same key in an earlier folder.
    std::vector<std::filesystem::path> AssetFolders;
    /// Holds game.log; may be empty.
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    std::function<DateTime()> WallClock;
    /// The devices outlive the application.
    Engine::Rasterizer& Rasterizer;
    Engine::Speaker& Speaker;
    Engine::Desktop& Desktop;
};

/// One run of the game. It owns the scene, the clock, the random source and every singleton; destroying it closes the
/// game in order, and making another is a restart. Only one exists at a time.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application* Current() { return s_current; }

    /// Runs everything of a frame but the drawing, which the host asks of the Renderer when it wants a picture.
    void RunFrame(float seconds);

    Clock& Time() { return _clock; }
    Engine::Random& Random() { return _random; }
    LogBook& Logs() { return *_logs; }
    ComponentRegistry& Components() { return *_components; }
    Engine::Scene& Scene() { return *_scene; }
    Engine::Scheduler& Scheduler() { return *_scheduler; }
    Engine::Tweener& Tweener() { return *_tweener; }
    AssetStore& Assets() { return *_assets; }
    StringTables& Strings() { return *_strings; }
    Engine::Input& Input() { return *_input; }
    Engine::Renderer& Renderer() { return *_renderer; }
    Engine::Rasterizer& Rasterizer() const { return _options.Rasterizer; }
    Engine::Speaker& Speaker() const { return _options.Speaker; }
    Engine::Desktop& Desktop() const { return _options.Desktop; }
    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }
    /// True from the start of the destructor, while the last hooks run.
    bool IsQuitting() const { return _quitting; }

    /// This run's one T, made on first use. It stands in for every static variable, so that a restart starts clean.
    /// Instances are destroyed after the scene, the latest first.
    template <class T>
    T& Instance() {
        T* instance = FindInstance<T>();
        return instance ? *instance : Install<T>(std::make_shared<T>());
    }

    template <class T>
    T* FindInstance() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    /// Makes `instance` this run's T; for interfaces and for classes whose constructor takes arguments.
    template <class T>
    T& Install(std::shared_ptr<T> instance) {
        T& installed = *instance;
        Store(SlotOf<T>(), std::move(instance));
        return installed;
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = s_slotCount++;
        return slot;
    }
    void Store(std::size_t slot, std::shared_ptr<void> instance);

    static inline Application* s_current = nullptr;
    static inline std::size_t s_slotCount = 0;

    ApplicationOptions _options;
    Clock _clock;
    Engine::Random _random;
    std::unique_ptr<LogBook> _logs;
    std::unique_ptr<ComponentRegistry> _components;
    std::unique_ptr<Engine::Scheduler> _scheduler;
    std::unique_ptr<Engine::Tweener> _tweener;
    std::unique_ptr<Engine::Scene> _scene;
    std::unique_ptr<AssetStore> _assets;
    std::unique_ptr<StringTables> _strings;
    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::Renderer> _renderer;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _instances;
    bool _quitting = false;
};

/// The running application.
inline Application& App() {
    return *Application::Current();
}

}  // namespace Engine
