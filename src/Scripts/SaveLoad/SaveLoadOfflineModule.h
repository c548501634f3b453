#pragma once

#include "Platform/Value.h"

#include <functional>
#include <string>
#include <vector>

/// The save files on the device. Each holds its entries by collection name; an empty `filePath` means a shared file.
///
/// What is saved in one frame is written at its end as one replacement of all the files that it changed, so that an
/// action that changes several collections is never kept in part.
namespace SaveLoadOfflineModule {

/// Hands the entry to `read`, and says whether there was one. A file that is damaged, lacks the entry or whose entry
/// `read` refuses by throwing, is logged and kept under another name, and counts as absent. A file that cannot be read
/// now is left as it is and never written in this run.
bool LoadFromDevice(const std::string& collectionName, const std::function<void(const Platform::ValueMap&)>& read,
                    const std::string& filePath = "");

/// The file is written at the end of the frame, with whatever else that frame saved. A write that fails is logged and
/// leaves the old files whole. They are then tried again every few seconds and when the game closes, until they are
/// written, and the player hears once that progress cannot be saved.
void SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath = "");

void DeleteFromDevice(const std::string& collectionName, const std::string& filePath = "");

/// The files found damaged since the last call, without their extension.
std::vector<std::string> TakeDamagedFiles();
/// The files that could not be read since the last call, each without its extension and with the reason.
std::vector<std::pair<std::string, std::string>> TakeUnreadableFiles();

/// True while a write has failed and is owed.
bool IsOwing();

/// Until this is called, the notice that progress cannot be saved waits, for the game is not ready to show it. A notice
/// that is due then comes at once or, while the interface is `isBusy` with another, at the next write that fails.
void StartNotices(bool isBusy);

}  // namespace SaveLoadOfflineModule
