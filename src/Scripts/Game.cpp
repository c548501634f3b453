/*
 * Installs the save files and the document store, registers the components, and starts the game by
 * loading its first scene.
 */
#include "Scripts/Game.h"

#include "Engine/Application.h"
#include "Engine/Scene/Scene.h"
#include "Platform/DocumentStore.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Components.h"

namespace Game {

void Install(Engine::Application& application, const std::filesystem::path& cloudFile) {
    application.Install(std::make_shared<Platform::SaveFiles>(application.DataFolder()));
    // Only an empty path falls back to the data folder; a given one is used as it is.
    application.Install(std::make_shared<Platform::DocumentStore>(
        cloudFile.empty() ? application.DataFolder() / "cloud.sqlite" : cloudFile));
    RegisterComponents(application.Components());
}

void Start(Engine::Application& application) {
    application.Scene().Load("first_scene");
}

}  // namespace Game
