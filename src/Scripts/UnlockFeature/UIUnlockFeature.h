#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/UnlockFeature/FeatureType.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace UnlockFeature {

/// The lock over a feature's button. While the feature is closed it takes the taps and says what the feature waits for.
class UIUnlockFeature final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void ChangeFeatureType(FeatureType target);
    void LoadFeatureUnlock();

    /// Raised by every refresh that finds the feature open.
    Engine::Event<> onUnlock;

private:
    void OnCreate() override;
    void OnEnable() override { LoadFeatureUnlock(); }
    void OnNewFeaturesUnlocked(const std::vector<FeatureType>& features);
    void OnClickBtn();

    FeatureType featureType = FeatureType::none;
    Engine::Ref<Engine::Button> lockBtn;
    /// Whether the message stands on the lock, besides being its toast.
    bool haveText = false;
    Engine::Ref<Engine::Text> localizedUnlockTxt;

    std::string _localizedUnlockString;
};

}  // namespace UnlockFeature
