#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/ViewRef.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"
#include "Scripts/Orvane/Runtime/Core/Views/IContainerLayer.h"
#include "Scripts/Orvane/Runtime/Core/Views/ViewClass.h"
#include "Scripts/Orvane/Runtime/Core/Views/Window.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace Orvane {

class IAssetLoader;
class TemplateLease;

/// What the screen, modal and activity containers share: a full-screen canvas, views obtained by resource path, one
/// loaded template for each path, and a pool of released views that wait, hidden, to be used again.
class ContainerLayer : public Window, public IContainerLayer {
public:
    const std::string& LayerName() const override { return _config.name; }
    ContainerLayerType LayerType() const override { return _config.layerType; }
    IContainerLayerManager* ContainerLayerManager() const override { return _manager.Get(); }
    Engine::Canvas* Canvas() const override { return _canvas.Get(); }
    const ContainerLayerConfig& Config() const { return _config; }
    /// The parent of the parked views, beside the layer.
    Engine::SceneObject* PoolTransform() const { return _poolTransform.Get(); }

    /// The settings' loader, unless the layer was given one of its own.
    Link<IAssetLoader> AssetLoader() const;
    void SetAssetLoader(Link<IAssetLoader> value);

    /// A parked view or a new copy of the template. Empty, with an error logged, when the template carries no T.
    template <class T>
    Engine::Task<Engine::Ref<T>> GetViewAsync(WindowOptions options) {
        co_return (co_await GetViewAsync(ViewClass::Of<T>(), std::move(options))).template As<T>();
    }
    /// Parks or destroys a view that the container no longer holds. The template goes a frame after a destroyed view,
    /// unless others of its path are parked.
    void DestroyAndForget(const ViewRef<>& viewRef);

    bool EnablePooling() const;
    bool CanPool(PoolingPolicy poolingPolicy) const;
    bool ReturnToPool(const ViewRef<>& viewRef);
    /// Takes the view that has been parked longest. One that is no T is destroyed.
    template <class T>
    bool GetFromPool(const std::string& resourcePath, PoolingPolicy poolingPolicy, Engine::Ref<T>& view) {
        view = dynamic_cast<T*>(GetFromPool(ViewClass::Of<T>(), resourcePath, poolingPolicy));
        return static_cast<bool>(view);
    }
    int CountInPool(const std::string& resourcePath) const;
    bool ContainsInPool(const std::string& resourcePath) const { return CountInPool(resourcePath) > 0; }

    /// Parks `amount` more views ahead of use.
    Engine::Task<> PreloadAsync(std::string resourcePath, bool loadAsync = true, int amount = 1);
    void Preload(std::string resourcePath, bool loadAsync = true, int amount = 1) {
        PreloadAsync(std::move(resourcePath), loadAsync, amount).Forget();
    }
    /// Destroys the oldest parked views until `amount` are left.
    Engine::Task<> KeepInPoolAsync(std::string resourcePath, int amount);
    void KeepInPool(std::string resourcePath, int amount) { KeepInPoolAsync(std::move(resourcePath), amount).Forget(); }

    [[deprecated("Use ContainsInPool")]] bool IsPreloadRequested(const std::string& resourcePath) const {
        return ContainsInPool(resourcePath);
    }
    [[deprecated("Use ContainsInPool")]] bool IsPreloaded(const std::string& resourcePath) const {
        return ContainsInPool(resourcePath);
    }
    [[deprecated("Use KeepInPool")]] void ReleasePreloaded(std::string resourcePath) {
        KeepInPool(std::move(resourcePath), 0);
    }

protected:
    ContainerLayer() = default;

    /// An object for a layer to stand on, once it is certain that Initialize will take the arguments.
    static Engine::SceneObject& CreateObject(const ContainerLayerConfig& config,
                                             const Link<IContainerLayerManager>& manager,
                                             const Engine::Ref<WayfarerSettings>& settings);
    void Initialize(const ContainerLayerConfig& config, Link<IContainerLayerManager> manager,
                    Engine::Ref<WayfarerSettings> settings);
    virtual void OnInitialize() {}
    void OnDestroy() override;

    static void RequirePath(const std::string& resourcePath);

    /// Like GetViewAsync, for a transition: a template without the class, which is a T, is a failure.
    template <class T>
    Engine::Task<ViewRef<T>> RequireViewAsync(ViewClass viewClass, WindowOptions options) {
        const Engine::Ref<View> view = co_await GetViewAsync(viewClass, options);
        if (!view) {
            throw Engine::ContentError(options.resourcePath, std::string{"has no "}.append(viewClass.Name));
        }
        co_return ViewRef<T>{view.As<T>(), options.resourcePath, options.poolingPolicy};
    }

    /// Releases a view for good, whatever its policy.
    void Discard(ViewRef<> viewRef);

private:
    Engine::Task<Engine::Ref<View>> GetViewAsync(ViewClass viewClass, WindowOptions options);
    View* GetFromPool(ViewClass viewClass, const std::string& resourcePath, PoolingPolicy poolingPolicy);
    View* MakeView(ViewClass viewClass, const std::string& resourcePath, const TemplateLease& lease);
    void Park(View& view, const std::string& resourcePath);
    Engine::Task<> ReleaseUnusedTemplate(std::string resourcePath, bool waitAFrame);
    void CreatePoolHolder();

    std::map<std::string, std::shared_ptr<TemplateLease>> _resourcePathToHandle;
    std::map<std::string, std::deque<Engine::Ref<View>>> _resourcePathToPool;
    Link<IAssetLoader> _assetLoader;
    ContainerLayerConfig _config;
    Link<IContainerLayerManager> _manager;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::SceneObject> _poolTransform;
};

}  // namespace Orvane
