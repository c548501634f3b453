/*
 * Checks which remote config values are in force across several starts, online and offline. Each
 * Run boots the game anew and initializes the backend, while the stored document and the values
 * fetched earlier carry over. The order of the runs is therefore part of the test.
 */
#include "Platform/DocumentStore.h"
#include "Platform/Network.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/MyFirebase/RemoteConfig/MyFirebaseRemoteConfig.h"
#include "Support/GameTest.h"
#include "common/Singleton.h"

namespace {

class RemoteConfigTest : public Testing::GameTest {
protected:
    const MyFirebase::MyFirebaseRemoteConfig& Run(bool isOnline) {
        Boot();
        // The network is switched off after Boot and before Initialize, so that the fetch already
        // finds it gone.
        if (!isOnline) {
            Singleton::Of<Platform::Network>().Reachability = Platform::NetworkReachability::none;
        }
        auto& backend = Singleton::Of<MyFirebase::FirebaseService>();
        backend.Initialize().Forget();
        stage->RunFrames(5);
        EXPECT_EQ(backend.RemoteConfig()->FetchCompleted(), isOnline);
        return *backend.RemoteConfig();
    }
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsAndStayInForceOffline) {
    EXPECT_EQ(Run(true).GetLongValue("capping_time_inter"), 12);
    Singleton::Of<MyFirebase::FirebaseService>()
        .GetDocument("remote_config", "values")
        .Set({{"capping_time_inter", 40}, {"on_off_banner", "of the wrong kind"}})
        .Forget();
    stage->RunFrames(1);
    // The document now says 40, but this start can't fetch it and still answers 12. After the next
    // online run has fetched 40, even an offline start keeps it.
    EXPECT_EQ(Run(false).GetLongValue("capping_time_inter"), 12);
    EXPECT_EQ(Run(true).GetLongValue("capping_time_inter"), 40);

    const auto& offline = Run(false);
    EXPECT_EQ(offline.GetLongValue("capping_time_inter"), 40);
    // The document holds a string for this key. A value of the wrong kind is not taken over, so
    // the flag still reads true.
    EXPECT_TRUE(offline.GetBoolValue("on_off_banner"));
    EXPECT_EQ(offline.GetStringValue("game_version"), "1.0.0");
}

}  // namespace
