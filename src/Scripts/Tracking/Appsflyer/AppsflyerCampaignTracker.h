#pragma once

#include <array>

namespace Tracking {

/// Reports wins of chosen stages to the attribution service.
class AppsflyerCampaignTracker {
public:
    void LogWinStage(int stage);

private:
    std::array<int, 2> _stageTarget{101, 102};
};

}  // namespace Tracking
