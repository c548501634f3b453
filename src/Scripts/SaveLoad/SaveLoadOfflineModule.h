#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Value.h"

#include <functional>
#include <string>
#include <vector>

/// The save files on the device, one for each collection, which holds its entry under the collection's name. An empty
/// `filePath` means the file that collections share, which nothing in the game uses.
///
/// What is saved in one frame is handed to the folder's writer at its end, as one commit of all the files that it
/// changed; what is saved while a SaveScope is open waits for the last one to close, however many frames that takes. So
/// an action that changes several collections is never kept in part, and the frame never waits for the disk.
namespace SaveLoadOfflineModule {

/// Hands the entry to `read`, and says whether there was one. A file that is damaged, lacks the entry or whose entry
/// `read` refuses by throwing, is logged and kept under another name, and counts as absent. A file that cannot be read
/// now is left as it is and never written in this run.
bool LoadFromDevice(const std::string& collectionName, const std::function<void(const Platform::ValueMap&)>& read,
                    const std::string& filePath = "");

/// The file is written after the frame, or after the last open scope, with whatever else was saved meanwhile. A write
/// that fails is logged and leaves the old files whole. They are then tried again every few seconds and when the game
/// closes, until they are written, and the player hears once that progress cannot be saved.
void SaveToDevice(const std::string& collectionName, Platform::ValueMap data, const std::string& filePath = "");

/// Removes the entry, and writes the file as SaveToDevice does. Nothing in the game calls it.
void DeleteFromDevice(const std::string& collectionName, const std::string& filePath = "");

/// Holds back what is saved while it is open, and hands it over as one commit when the last scope closes. Open one for
/// each action that changes several collections, for as long as the action runs.
class SaveScope {
public:
    SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
    ~SaveScope();

    /// Closes the scope. The task says whether the commit that took what it held back has written it; when it has
    /// not, that is owed and told as any other failure.
    Engine::Task<bool> Close();

private:
    bool _isOpen = true;
};

/// The files found damaged since the last call, without their extension.
std::vector<std::string> TakeDamagedFiles();
/// The files that could not be read since the last call, each without its extension and with the reason.
std::vector<std::pair<std::string, std::string>> TakeUnreadableFiles();

/// Until this is called, the notice that progress cannot be saved waits, for the game is not ready to show it. A notice
/// that is due then comes at once or, while the interface is `isBusy` with another, at the next write that fails.
void StartNotices(bool isBusy);

}  // namespace SaveLoadOfflineModule
