/*
 * Runs the start of the game in two halves. OnCreate sets the clock and launches InitData, which
 * waits for Firebase, logs in and opens the loading mode. The loading screen later calls GoToGame,
 * which opens the main screen, ends the loading mode, reports save problems and starts the
 * tutorials.
 */
#include "Scripts/Player/Initialize.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Platform/Deployment.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/MyAppsflyer/AppsflyerListener.h"
#include "Scripts/MyAppsflyer/AppsflyerService.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/Orvane/Service/UIController.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/Sound/SoundService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

namespace {

// At the target of 60 frames a second this is about a sixth of a second; GoToGame waits it twice.
constexpr int HAND_OVER_FRAMES = 10;

/// A player who has lost a part of the progress, or cannot save it, must know.
void TellOfSaveProblems() {
    using LocalizeService::GetLocalizedString;
    const std::vector<std::string> lost = SaveLoadOfflineModule::TakeDamagedFiles();
    const auto unreadable = SaveLoadOfflineModule::TakeUnreadableFiles();
    // Unreadable files go before lost ones, and only the first is named: with two unreadable and
    // one lost, the player sees one toast, about the first unreadable file.
    if (!unreadable.empty()) {
        const auto& [file, reason] = unreadable.front();
        UIService::ShowToastNotification(
            GetLocalizedString("save_unreadable", GetLocalizedString("save_part_" + file), reason));
    } else if (!lost.empty()) {
        // One lost file is named in the toast; for three, the text gets just the number 3.
        UIService::ShowToastNotification(
            lost.size() == 1 ? GetLocalizedString("save_set_aside", GetLocalizedString("save_part_" + lost.front()))
                             : GetLocalizedString("saves_set_aside", lost.size()));
    }
    // A second toast now would be dropped.
    SaveLoadOfflineModule::StartNotices(!lost.empty() || !unreadable.empty());
}

}  // namespace

void Initialize::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("appsflyerListener", appsflyerListener);
}

void Initialize::OnCreate() {
    googleWebClientId = Platform::Deployment::Get().SignInClientId;
    InitData().Forget();
    SetForceFrameRate();
    SetTimeScale(1);
}

// The clock changes before the message goes out, so a subscriber that reads the scale finds the
// new value.
void Initialize::SetTimeScale(float timeScale) {
    Engine::App().Time().TimeScale = timeScale;
    MessageExtension::Pub(MessagePubSub::MessageId::time_scale_change);
}

void Initialize::SetForceFrameRate() {
    Engine::Clock& clock = Engine::App().Time();
    clock.VerticalSync = false;
    clock.TargetFrameRate = TARGET_FRAME_RATE;
    clock.ScreenMaySleep = false;
}

Engine::Task<> Initialize::InitData() {
    // This takes at least a frame, in which the first scene's start hooks make the layers of the interface.
    co_await Singleton::Of<MyFirebase::FirebaseService>().Initialize();
    Singleton::Of<MyAppsflyer::AppsflyerService>().Initialize(*this);
    // The first call into PlayerService creates and sets up all the saved services, and their
    // player id comes from Firebase, hence the wait above.
    PlayerService::AuthService().OnLogin();
    SingleBehaviour::Of<Sound::SoundService>();
    SingleBehaviour::Of<UI::UIController>();
    co_await Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::loading);
}

Engine::Task<> Initialize::GoToGame() {
    co_await Engine::DelayFrames(HAND_OVER_FRAMES);
    // The main screen is opened while the loading mode still runs, and that mode ends only when
    // the opening has completed.
    co_await UIService::OpenScreenAsync(UI::ScreenType::screen_default);
    co_await Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::none);
    co_await Engine::DelayFrames(HAND_OVER_FRAMES);
    TellOfSaveProblems();
    PlayerService::TutorialService().InitTutorials();
}
