#pragma once

#include "Scripts/UI/ElementList.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"

#include <vector>

namespace UI {

/// A list of reward icons. A tap on an item or a pet opens its preview.
class ModuleShowItemRewards final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const std::vector<Resource::ResourceItem>& rewards);

private:
    Engine::Ref<ModuleItemReward> itemRewardSample;
    Engine::Ref<Engine::SceneObject> contentRect;

    ElementList<ModuleItemReward> _itemRewards;
};

}  // namespace UI
