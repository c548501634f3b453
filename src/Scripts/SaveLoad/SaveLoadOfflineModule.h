#pragma once

#include "Platform/Value.h"

#include <functional>
#include <string>
#include <vector>

/// The save files on the device. Each holds its entries by collection name; an empty `filePath` means a shared file.
namespace SaveLoadOfflineModule {

/// Hands the entry to `read`, and says whether there was one. A file that cannot be read, or whose entry `read` refuses
/// by throwing, is logged and kept under another name, and counts as absent.
bool LoadFromDevice(const std::string& collectionName, const std::function<void(const Platform::ValueMap&)>& read,
                    const std::string& filePath = "");

/// A write that fails is logged, leaves the old file whole and gives false.
bool SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath = "");

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath = "");

/// The files found damaged since the last call, without their extension.
std::vector<std::string> TakeDamagedFiles();

}  // namespace SaveLoadOfflineModule
