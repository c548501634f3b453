#pragma once

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "common/ConfigData.h"

#include <concepts>
#include <memory>
#include <string_view>

/// Loads what the game asks for by name: atlases, sounds, skeletons, templates and config tables. Every load is
/// synchronous and is kept for the rest of the run. An asset that does not exist gives an empty Ref, not an error.
namespace LoadResourceService {

/// Looks among the assets by key. A file that cannot be read is logged and counts as absent.
template <class T>
Engine::Ref<T> LoadResourceFromAddressable(std::string_view key) {
    Engine::Ref<T> asset;
    Engine::Log::Guard([&] { asset = Engine::App().Assets().Load<T>(key); });
    return asset;
}

/// Looks among the built-in assets by path.
template <class T>
Engine::Ref<T> LoadResourceFromResource(std::string_view path) {
    return Engine::App().Assets().Load<T>(Engine::AssetStore::BuiltinKey(path));
}

/// Tries the key first and the built-in path second. Throws ArgumentNull for an empty one.
template <class T>
Engine::Ref<T> LoadAsset(std::string_view resourcePath) {
    if (resourcePath.empty()) {
        throw Engine::ArgumentNull("resourcePath");
    }
    const Engine::Ref<T> asset = LoadResourceFromAddressable<T>(resourcePath);
    return asset ? asset : LoadResourceFromResource<T>(resourcePath);
}

/// The one shared copy of a config class, read from the asset "Namespace.Class" on first use. Throws ContentError when
/// the file does not fit the class.
template <std::derived_from<CsvReader::ConfigData> T>
Engine::Ref<const T> LoadCsv() {
    if (const T* cached = Engine::App().FindInstance<T>()) {
        return cached;
    }
    const auto table = LoadAsset<Engine::TextAsset>(Engine::FullTypeName<T>());
    if (!table) {
        return {};
    }
    auto config = std::make_shared<T>();
    CsvReader::ConfigData& data = *config;
    CsvReader::Columns::Read(CsvReader::Cell::Parse(table->File, table->Text), data);
    data.Convert();
    return &Engine::App().Install<T>(std::move(config));
}

}  // namespace LoadResourceService
