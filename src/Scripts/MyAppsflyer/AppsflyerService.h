#pragma once

class Initialize;

namespace MyAppsflyer {

/// Starts the attribution service, which learns where the installation came from and takes its milestones.
class AppsflyerService {
public:
    static constexpr const char* ANDROID_APP_ID = "";
    static constexpr const char* IOS_APP_ID = "";

    void Initialize(const ::Initialize& startUp);
};

}  // namespace MyAppsflyer
