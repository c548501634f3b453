#pragma once

#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Support/GameTest.h"

#include <array>
#include <vector>

namespace Testing {

/// A test of the game's own assets: of what must hold however the tables are tuned.
class ContentTest : public GameTest {
protected:
    static constexpr std::array SLOTS{1, 2, 3};

    void SetUp() override { Boot(); }

    template <class Config>
    static const Config& Table() {
        return *LoadResourceService::LoadCsv<Config>();
    }

    static std::vector<int> AgeIds() {
        using namespace CampaignConstant;
        std::vector<int> ids;
        for (int age = MIN_AGE; age <= MAX_AGE; ++age) {
            ids.push_back(CampaignHelper::GetAgeId(MIN_TIMELINE, age));
        }
        return ids;
    }
};

}  // namespace Testing
