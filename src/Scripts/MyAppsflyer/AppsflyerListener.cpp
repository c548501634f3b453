/*
 * Forwards the four attribution callbacks to the log of the shared Platform::Attribution instance,
 * each with its own name and the text it received; nothing is parsed or kept here.
 */
#include "Scripts/MyAppsflyer/AppsflyerListener.h"

#include "common/Singleton.h"

namespace MyAppsflyer {

void AppsflyerListener::onConversionDataSuccess(const std::string& conversionData) {
    // __func__ yields the name of this method, so renaming it changes the log entry.
    Singleton::Of<Platform::Attribution>().Log(__func__, conversionData);
}

void AppsflyerListener::onConversionDataFail(const std::string& error) {
    Singleton::Of<Platform::Attribution>().Log(__func__, error);
}

void AppsflyerListener::onAppOpenAttribution(const std::string& attributionData) {
    Singleton::Of<Platform::Attribution>().Log(__func__, attributionData);
}

void AppsflyerListener::onAppOpenAttributionFailure(const std::string& error) {
    Singleton::Of<Platform::Attribution>().Log(__func__, error);
}

}  // namespace MyAppsflyer
