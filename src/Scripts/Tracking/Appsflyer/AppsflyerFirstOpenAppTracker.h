#pragma once

namespace Tracking {

/// Reports the first start of an installation to the attribution service.
class AppsflyerFirstOpenAppTracker {
public:
    void LogFirstOpenApp();
};

}  // namespace Tracking
