#include "Platform/Deployment.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"

#include <nlohmann/json.hpp>

namespace Platform {

Deployment::Deployment() {
    const auto& file = Engine::App().Assets().Require<Engine::TextAsset>("deployment");
    try {
        SupportUrl = nlohmann::json::parse(file.Text).at("supportUrl");
    } catch (const nlohmann::json::exception& error) {
        throw Engine::ContentError(file.File, error.what());
    }
}

}  // namespace Platform
