#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"

#include "Engine/Application.h"
#include "Engine/Core/Log.h"
#include "Platform/SaveFiles.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace SaveLoadOfflineModule {
namespace {

/// What this run knows of the files, so that each is read once.
struct KnownFiles {
    std::map<std::string, Platform::ValueMap> Contents;
    /// Damaged files that could not be moved away yet, and so must not be written.
    std::set<std::string> InTheWay;
    std::vector<std::string> Damaged;
};

KnownFiles& Known() {
    return Engine::App().Instance<KnownFiles>();
}

Platform::SaveFiles& Files() {
    return *Engine::App().FindInstance<Platform::SaveFiles>();
}

std::string FileName(const std::string& filePath) {
    return filePath.empty() ? fmt::format("save{}", Platform::SaveFiles::EXTENSION) : filePath;
}

void SetAside(const std::string& file, std::string_view problem) {
    Known().Contents[file] = {};
    Known().Damaged.push_back(std::filesystem::path{file}.stem());
    try {
        Engine::Log::Error(fmt::format("[LOAD FROM DEVICE] {} cannot be read ({}); it is kept as {}", file, problem,
                                       Files().SetAside(file)));
    } catch (const std::exception& error) {
        Known().InTheWay.insert(file);
        Engine::Log::Error(
            fmt::format("[LOAD FROM DEVICE] {} cannot be read ({}) or moved ({})", file, problem, error.what()));
    }
}

Platform::ValueMap& Content(const std::string& file) {
    const auto [known, added] = Known().Contents.try_emplace(file);
    try {
        if (const auto text = added ? Files().Read(file) : std::nullopt) {
            known->second = Platform::ValueMap::FromJson(*text);
        }
    } catch (const std::exception& error) {
        SetAside(file, error.what());
    }
    return known->second;
}

bool Write(const std::string& file) {
    try {
        if (Known().InTheWay.contains(file)) {
            Files().SetAside(file);
            Known().InTheWay.erase(file);
        }
        Files().Write(file, Content(file).ToJson());
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[SAVE TO DEVICE] ERROR: {}", error.what()));
        return false;
    }
}

}  // namespace

bool LoadFromDevice(const std::string& collectionName, const std::function<void(const Platform::ValueMap&)>& read,
                    const std::string& filePath) {
    const std::string file = FileName(filePath);
    const Platform::Value* entry = Content(file).Find(collectionName);
    if (!entry) {
        return false;
    }
    try {
        read(entry->As<Platform::ValueMap>());
        return true;
    } catch (const Platform::ConversionError& error) {
        SetAside(file, error.what());
        return false;
    }
}

bool SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath) {
    const std::string file = FileName(filePath);
    Content(file).Set(collectionName, std::move(data));
    return Write(file);
}

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath) {
    const std::string file = FileName(filePath);
    if (Content(file).Find(collectionName)) {
        Content(file).Erase(collectionName);
        Write(file);
    }
}

std::vector<std::string> TakeDamagedFiles() {
    return std::exchange(Known().Damaged, {});
}

}  // namespace SaveLoadOfflineModule
