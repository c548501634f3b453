/*
 * Mirrors the backend's current user in User and passes a new id on to crash reports and
 * analytics. Initialize refreshes a remembered user, subscribes to state changes and last creates
 * the two login helpers, which refer back to this object and use its Instance.
 */
#include "Scripts/MyFirebase/FirebaseAuth/MyFirebaseAuth.h"

#include "Engine/Core/Log.h"
#include "Platform/Analytics.h"
#include "Platform/Backend.h"
#include "Scripts/Utils/UtilityGame.h"
#include "common/Singleton.h"

#include <fmt/format.h>

namespace MyFirebase {

Engine::Task<> MyFirebaseAuth::Initialize(Platform::Backend* app) {
    Instance = app->Auth();
    if (Instance->CurrentUser() && UtilityGame::CheckInternetConnection()) {
        try {
            co_await Instance->ReloadUser();
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("[FIREBASE AUTH] Could not reload the user: {}", error.what()));
        }
    }
    Instance->StateChanged.Add(this, &MyFirebaseAuth::AuthStateChanged);
    // Called by hand, because the user may have been there before the subscription. Should the
    // event report the same user too, the id comparison drops the repeat.
    AuthStateChanged();
    GoogleLogin.emplace(*this);
    GuestLogin.emplace(*this);
    Engine::Log::Info("[FIREBASE AUTH] Initialize done");
}

void MyFirebaseAuth::AuthStateChanged() {
    const std::optional<Platform::User>& current = Instance->CurrentUser();
    // An empty id stands for nobody. Going from u1 to nobody logs a sign-out; going from u1
    // straight to a valid u2 logs only the sign-in of u2.
    if (GetPlayerId() == (User ? User->UserId : "")) {
        return;
    }
    const bool signedIn = current && current->IsValid();
    // Must come before User is overwritten, since the id to log is the old one.
    if (!signedIn && User) {
        Engine::Log::Info("[FIREBASE AUTH] Signed out ID = " + User->UserId);
    }
    User = current;
    if (signedIn) {
        Engine::Log::Info("[FIREBASE AUTH] Signed in ID = " + User->UserId);
        Platform::CrashReports::SetUserId(User->UserId);
        Singleton::Of<Platform::Analytics>().SetUserId(User->UserId);
    }
}

std::string MyFirebaseAuth::GetPlayerId() const {
    // Also empty before Initialize has set Instance.
    return Instance && Instance->CurrentUser() ? Instance->CurrentUser()->UserId : "";
}

}  // namespace MyFirebase
