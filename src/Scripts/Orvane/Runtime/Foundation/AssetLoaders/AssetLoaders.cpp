/*
 * Implements loading from the engine's asset store and from a table of preloaded objects. The
 * store loaders open a request, number the handle and let the Complete coroutine settle it; the
 * request stays in the map until Close gives it back. The preloaded loader settles the handle
 * before StartLoad returns, or throws.
 */
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoaders.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

std::exception_ptr NotFound(std::string_view key) {
    return std::make_exception_ptr(std::runtime_error(fmt::format("Requested asset（Key: {}）was not found.", key)));
}

Engine::ContentError WrongType(std::string_view key) {
    return {key, "the asset is not of the type that was asked for"};
}

/// `absence`, when given, stands in for the store's own error.
Engine::Task<> Complete(std::shared_ptr<AssetLoadHandle<>> handle, std::shared_ptr<Engine::AssetRequest> request,
                        std::string key, std::exception_ptr absence) {
    // The parameters are taken by value because this coroutine may outlive the call that began it;
    // references to the caller's key or handle could dangle here.
    co_await request->Completion;
    if (!request->Result) {
        handle->SetOperationException(absence ? absence : request->Error);
    } else if (!handle->Accepts(*request->Result)) {
        handle->SetOperationException(std::make_exception_ptr(WrongType(key)));
    } else {
        handle->SetResult(request->Result);
    }
}

}  // namespace

std::shared_ptr<Engine::AssetRequest> StoreAssetLoader::Open(AssetLoadHandle<>& handle, std::string storeKey,
                                                             bool async) {
    auto request = Engine::App().Assets().Request(std::move(storeKey), async);
    // The id has to be set before the map entry is made, since the handle's id is its key.
    handle.SetId(_nextControlId++);
    handle.SetPercentCompleteFunc([request] { return request->Progress(); });
    _controlIdToHandles.emplace(handle.Id(), request);
    return request;
}

bool StoreAssetLoader::Close(AssetLoadHandleId id) {
    // Extracting removes the entry at once, so a second Close with the same id returns false and
    // the request is released only once.
    const auto open = _controlIdToHandles.extract(id);
    if (open) {
        Engine::App().Assets().Release(*open.mapped());
    }
    return !open.empty();
}

void AddressableAssetLoader::StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key,
                                       bool async) {
    // Open runs before Complete is entered, so the handle has its id and progress function before
    // it can finish.
    Complete(handle, Open(*handle, key, async), key, nullptr).Forget();
}

void AddressableAssetLoader::Release(AssetLoadHandleId id) {
    if (!Close(id) && !SuppressErrorLogOnRelease) {
        Engine::Log::Error(
            fmt::format("There is no asset that has been requested for release (Handle.Id: {}).", id.ToString()));
    }
}

void ResourcesAssetLoader::StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key,
                                     bool async) {
    const std::string storeKey = Engine::AssetStore::BuiltinKey(key);
    const auto request = Open(*handle, storeKey, async);
    if (request->Result && !handle->Accepts(*request->Result)) {
        // The throw keeps the handle from reaching the caller, who then could not release it, so
        // the request is closed here.
        Close(handle->Id());
        throw WrongType(key);
    }
    // A key that the store does not contain is reported as not found; a known asset that fails
    // keeps the request's own error.
    Complete(handle, request, key, Engine::App().Assets().Contains(storeKey) ? nullptr : NotFound(key)).Forget();
}

void PreloadedAssetLoader::StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key, bool) {
    handle->SetId(_nextControlId++);
    const auto found = PreloadedObjects.find(key);
    // An entry with a null asset counts as not found, which fails the handle instead of throwing.
    if (found == PreloadedObjects.end() || !found->second) {
        handle->SetOperationException(NotFound(key));
    } else if (handle->Accepts(*found->second)) {
        handle->SetResult(found->second);
    } else {
        throw WrongType(key);
    }
}

void PreloadedAssetLoader::AddObject(Engine::SceneObject& object) {
    if (!PreloadedObjects.emplace(object.Name, &object).second) {
        throw std::invalid_argument(fmt::format("An object called \"{}\" is preloaded already.", object.Name));
    }
}

}  // namespace Orvane
