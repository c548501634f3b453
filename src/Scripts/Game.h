#pragma once

#include <filesystem>

namespace Engine {
class Application;
}

/// Turns a bare application into this game.
namespace Game {

inline constexpr const char* TITLE = "Eleven Ages";

/// Provides the platform's services and registers every component; nothing runs yet. An empty `cloudFile` puts the
/// cloud in the data folder. Throws when the data folder cannot be used.
void Install(Engine::Application& application, const std::filesystem::path& cloudFile);

/// Loads the first scene, which starts the game.
void Start(Engine::Application& application);

}  // namespace Game
