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

/// A write that fails is logged, leaves the old file whole and gives false. The file is then tried again every few
/// seconds and when the game closes, until it is written, and the player hears once that progress cannot be saved.
bool SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath = "");

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath = "");

/// The files found damaged since the last call, without their extension.
std::vector<std::string> TakeDamagedFiles();

/// Until this is called, the notice that progress cannot be saved waits, for the game is not ready to show it. A notice
/// that is due then comes at once or, while the interface is `isBusy` with another, at the next write that fails.
void StartNotices(bool isBusy);

}  // namespace SaveLoadOfflineModule
