#include "Support/MenuTest.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Testing {

void MenuTest::LockUntilTheSecondAge(const std::vector<std::string>& features) {
    auto rows = nlohmann::json::array();
    for (const std::string& feature : features) {
        const nlohmann::json condition{{"unlockCondition", "age"}, {"conditionValue", 102}};
        rows.push_back({{"featureType", feature}, {"conditions", nlohmann::json::array({condition})}});
    }
    assets.Write("UnlockFeature.UnlockFeatureConfigData.json", nlohmann::json{{"features", rows}}.dump());
}

bool MenuTest::Points(const std::string& hand, UI::TutorialHandDirection direction,
                      const Engine::SceneObject& target) const {
    constexpr std::array POSES{"/leftDown", "/rightDown", "/leftUp", "/rightUp"};
    const Engine::SceneObject* pose = game->Find(hand + POSES.at(static_cast<std::size_t>(direction)));
    return pose && target.WorldRect().Contains(pose->WorldPosition());
}

}  // namespace Testing
