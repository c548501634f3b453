/*
 * Supplies views by resource path and takes them back. A request tries the pool first, then copies
 * the template held by the path's lease, loading it if no lease is stored. A view that comes back
 * is either parked under a hidden holder or destroyed, and destroying it also drops the lease if
 * nothing of its path is parked. Initialize must run first, since the other methods rely on the
 * settings and the holder that it stores.
 */
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayer.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/TemplateLease.h"
#include "Scripts/Orvane/Runtime/Foundation/RectTransformExtensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane {
namespace {

Engine::SceneObject& CreateCanvas(std::string name, Engine::SceneObject* parent) {
    Engine::SceneObject& object = Engine::App().Scene().Create(std::move(name));
    object.AddComponent<Engine::Canvas>();
    object.AddComponent<Engine::CanvasGroup>();
    RectTransformExtensions::FillParent(object, parent);
    return object;
}

}  // namespace

Engine::SceneObject& ContainerLayer::CreateObject(const ContainerLayerConfig& config,
                                                  const Link<IContainerLayerManager>& manager,
                                                  const Engine::Ref<WayfarerSettings>& settings) {
    if (!settings) {
        throw Engine::ArgumentNull("settings");
    }
    if (!manager) {
        throw Engine::ArgumentNull("manager");
    }
    return CreateCanvas(config.name, nullptr);
}

void ContainerLayer::Initialize(const ContainerLayerConfig& config, Link<IContainerLayerManager> manager,
                                Engine::Ref<WayfarerSettings> settings) {
    _config = config;
    Settings = std::move(settings);
    _manager = std::move(manager);
    // Joining the manager comes before CreatePoolHolder, which hangs the holder on whatever parent
    // the layer has by then.
    _manager->Add(*this);

    _canvas = Node().GetComponent<Engine::Canvas>();
    if (config.overrideSorting) {
        _canvas->OverrideSorting = true;
        _canvas->Layer = config.sortingLayer.layer();
        _canvas->Order = config.orderInLayer;
    }
    // Follows the sorting block because the holder copies the canvas's layer and order, and
    // precedes OnInitialize so that a subclass finds the pool ready.
    CreatePoolHolder();
    OnInitialize();
}

void ContainerLayer::CreatePoolHolder() {
    _poolTransform = CreateCanvas("[Pool] " + Name(), Node().Parent());

    Engine::Canvas& canvas = *_poolTransform->GetComponent<Engine::Canvas>();
    canvas.OverrideSorting = true;
    canvas.Layer = _canvas->Layer;
    canvas.Order = _canvas->Order;

    Engine::CanvasGroup& group = *_poolTransform->GetComponent<Engine::CanvasGroup>();
    group.Alpha = 0;
    group.BlocksRaycasts = false;
    group.Interactable = false;
}

void ContainerLayer::OnDestroy() {
    // The parked views go with their holder.
    if (_poolTransform) {
        // The holder stands beside the layer, not below it, so destroying the layer's object would
        // not take it along.
        _poolTransform->Destroy();
    }
    _resourcePathToPool.clear();
    _resourcePathToHandle.clear();
}

Link<IAssetLoader> ContainerLayer::AssetLoader() const {
    return _assetLoader ? _assetLoader : Settings->AssetLoader();
}

// Affects later loads only: GetViewAsync goes on using a lease that is already stored for a path.
// Null is refused, so the settings' loader cannot be restored this way.
void ContainerLayer::SetAssetLoader(Link<IAssetLoader> value) {
    if (!value) {
        throw Engine::ArgumentNull("value");
    }
    _assetLoader = std::move(value);
}

void ContainerLayer::RequirePath(const std::string& resourcePath) {
    if (resourcePath.empty()) {
        throw Engine::ArgumentNull("resourcePath");
    }
}

Engine::Task<Engine::Ref<View>> ContainerLayer::GetViewAsync(ViewClass viewClass, WindowOptions options) {
    const std::string& path = options.resourcePath;
    // Null also comes back for a parked view that has died or lacks the class; the request then
    // goes on to a fresh copy.
    if (View* parked = GetFromPool(viewClass, path, options.poolingPolicy)) {
        co_return parked;
    }
    const auto stored = _resourcePathToHandle.find(path);
    const auto lease = stored != _resourcePathToHandle.end()
                           ? stored->second
                           : std::make_shared<TemplateLease>(AssetLoader(), path, options.loadAsync);
    co_await lease->WaitUntilLoaded();
    View* view = MakeView(viewClass, path, *lease);
    // A new lease is stored only once it has yielded a view, so a template without the class
    // leaves no entry behind.
    if (view) {
        _resourcePathToHandle[path] = lease;
    }
    co_return view;
}

View* ContainerLayer::MakeView(ViewClass viewClass, const std::string& resourcePath, const TemplateLease& lease) {
    Engine::SceneObject& copy = lease.Instantiate();
    View* view = viewClass.FindOn(copy);
    if (view) {
        view->Settings = Settings;
    } else {
        Engine::Log::Error(
            fmt::format("Cannot find the {} component on the specified resource `{}`.", viewClass.Name, resourcePath));
        copy.Destroy();
    }
    return view;
}

void ContainerLayer::DestroyAndForget(const ViewRef<>& viewRef) {
    // An empty ref is never pooled, so it too reaches Discard, which then only sees to the
    // template.
    if (!ReturnToPool(viewRef)) {
        Discard(viewRef);
    }
}

void ContainerLayer::Discard(ViewRef<> viewRef) {
    if (viewRef.View) {
        // It lingers to the end of the frame, and must take no further tap in that time.
        viewRef.View->Node().SetActive(false);
        viewRef.View->Node().Destroy();
    }
    ReleaseUnusedTemplate(std::move(viewRef.ResourcePath), static_cast<bool>(viewRef.View)).Forget();
}

Engine::Task<> ContainerLayer::ReleaseUnusedTemplate(std::string resourcePath, bool waitAFrame) {
    if (waitAFrame) {
        co_await Engine::NextFrame();
    }
    // Checked after the wait, so that a view parked during that frame keeps the template.
    if (!ContainsInPool(resourcePath)) {
        _resourcePathToHandle.erase(resourcePath);
    }
}

bool ContainerLayer::EnablePooling() const {
    return Settings->EnablePooling();
}

bool ContainerLayer::CanPool(PoolingPolicy poolingPolicy) const {
    return poolingPolicy == PoolingPolicy::UseSettings ? EnablePooling()
                                                       : poolingPolicy == PoolingPolicy::EnablePooling;
}

bool ContainerLayer::ReturnToPool(const ViewRef<>& viewRef) {
    if (!viewRef.View || !CanPool(viewRef.PoolingPolicy)) {
        return false;
    }
    Park(*viewRef.View, viewRef.ResourcePath);
    return true;
}

void ContainerLayer::Park(View& view, const std::string& resourcePath) {
    view.Node().SetParent(PoolTransform(), true);
    view.SetParent(PoolTransform());
    view.SetActiveSelf(false);
    // Added at the back, while GetFromPool takes the front: with A parked before B, A is reused
    // first.
    _resourcePathToPool[resourcePath].emplace_back(view);
}

View* ContainerLayer::GetFromPool(ViewClass viewClass, const std::string& resourcePath, PoolingPolicy poolingPolicy) {
    if (!CanPool(poolingPolicy) || !ContainsInPool(resourcePath)) {
        return nullptr;
    }
    auto& pool = _resourcePathToPool[resourcePath];
    // Copied before pop_front destroys the element. The entry goes even if its view has died, so a
    // dead one is not met again.
    const Engine::Ref<View> parked = pool.front();
    pool.pop_front();
    if (!parked) {
        return nullptr;
    }
    View* view = viewClass.FindOn(parked->Node());
    if (view) {
        view->Settings = Settings;
        view->SetActiveSelf(true);
    } else {
        parked->Node().Destroy();
    }
    return view;
}

int ContainerLayer::CountInPool(const std::string& resourcePath) const {
    const auto pool = _resourcePathToPool.find(resourcePath);
    return pool == _resourcePathToPool.end() ? 0 : static_cast<int>(pool->second.size());
}

Engine::Task<> ContainerLayer::PreloadAsync(std::string resourcePath, bool loadAsync, int amount) {
    _resourcePathToPool.try_emplace(resourcePath);
    if (amount <= 0) {
        Engine::Log::Warning("The amount of preloaded view instances should be greater than 0.");
        co_return;
    }
    const auto lease = std::make_shared<TemplateLease>(AssetLoader(), resourcePath, loadAsync);
    co_await lease->WaitUntilLoaded();
    for (int i = 0; i < amount; ++i) {
        // Any View will do here; GetFromPool looks for the exact class later. The lease is this
        // call's own, and replaces the one stored for the path as soon as a view is made.
        if (View* view = MakeView(ViewClass::Of<View>(), resourcePath, *lease)) {
            _resourcePathToHandle[resourcePath] = lease;
            Park(*view, resourcePath);
        }
    }
}

Engine::Task<> ContainerLayer::KeepInPoolAsync(std::string resourcePath, int amount) {
    // With 5 parked and an amount of 2 the excess is 3, and the three at the front go. A negative
    // amount counts as 0 and empties the pool.
    const int excess = CountInPool(resourcePath) - std::max(amount, 0);
    if (excess <= 0) {
        co_return;
    }
    auto& pool = _resourcePathToPool[resourcePath];
    bool destroyedAny = false;
    for (int i = 0; i < excess; ++i, pool.pop_front()) {
        // A ref whose view has already died is just dropped, and gives no cause to wait a frame
        // before the template is released.
        if (pool.front()) {
            pool.front()->Node().Destroy();
            destroyedAny = true;
        }
    }
    co_await ReleaseUnusedTemplate(resourcePath, destroyedAny);
}

}  // namespace Orvane
