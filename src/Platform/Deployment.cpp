/*
 * Fills the deployment's settings from a JSON asset by looking up each name in a table of pointers
 * to the fields.
 */
#include "Platform/Deployment.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Platform/Value.h"

#include <map>

namespace Platform {

Deployment::Deployment() {
    // A new field needs an entry here, or its name in the file is refused. A setting that the file
    // leaves out stays empty.
    const std::map<std::string_view, std::string*> settings{
        {"backendProjectId", &BackendProjectId},   {"signInClientId", &SignInClientId},
        {"attributionDevKey", &AttributionDevKey}, {"adSdkKey", &AdSdkKey},
        {"rewardedAdUnitId", &RewardedAdUnitId},   {"supportUrl", &SupportUrl},
    };
    const auto& file = Engine::App().Assets().Require<Engine::TextAsset>("deployment");
    try {
        const ValueMap values = ValueMap::FromJson(file.Text);
        for (const auto& [name, value] : values.Entries()) {
            if (!settings.contains(name)) {
                throw ConversionError("there is no setting " + name);
            }
            *settings.at(name) = value.As<std::string>();
        }
    } catch (const ConversionError& error) {
        // Conversion errors, the unknown name among them, are thrown anew with the file they came
        // from.
        throw Engine::ContentError(file.File, error.what());
    }
}

const Deployment& Deployment::Get() {
    return Engine::App().Instance<Deployment>();
}

}  // namespace Platform
