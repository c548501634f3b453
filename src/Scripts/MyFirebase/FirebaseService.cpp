/*
 * Brings up the backend services in sequence and offers them to the rest of the game. Initialize
 * checks the platform's dependencies first; if they are unavailable, no service is set up, and the
 * getters answer with empty values, the logins with a failure code and GetDocument with an
 * exception. Otherwise authentication comes first, then documents, then remote configuration, all
 * from the same backend.
 */
#include "Scripts/MyFirebase/FirebaseService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Platform/Backend.h"
#include "Scripts/MyFirebase/FirebaseAuth/MyFirebaseAuth.h"
#include "Scripts/MyFirebase/RemoteConfig/MyFirebaseRemoteConfig.h"
#include "Scripts/Player/Initialize.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

#include <fmt/format.h>

namespace MyFirebase {

FirebaseService::FirebaseService() = default;
// Defined here because a unique_ptr needs the complete type to delete it, and the includes above
// supply those types.
FirebaseService::~FirebaseService() = default;

Engine::Task<> FirebaseService::Initialize() {
    const Platform::DependencyStatus status = co_await Platform::Backend::CheckAndFixDependencies();
    if (status != Platform::DependencyStatus::available) {
        Engine::Log::Error(
            fmt::format("[FIREBASE CORE] Could not resolve all Firebase dependencies: {0}", Engine::EnumName(status)));
        // Ends without an exception, so the awaiting caller goes on without a backend.
        co_return;
    }
    Engine::Log::Info("[FIREBASE CORE] Initialize done");
    _firebaseApp = &Singleton::Of<Platform::Backend>();
    co_await OnFirebaseInitialized();
}

Engine::Task<> FirebaseService::OnFirebaseInitialized() {
    _firebaseAuth = std::make_unique<MyFirebaseAuth>();
    // While this is awaited, _firebaseAuth already exists but its login helpers may not, hence the
    // second check in LoginGoogle and LoginGuest.
    co_await _firebaseAuth->Initialize(_firebaseApp);

    _firestore = _firebaseApp->Documents();
    Engine::Log::Info("[FIREBASE FIRESTORE] Initialize done");

    _firebaseRemoteConfig = std::make_unique<MyFirebaseRemoteConfig>(_firebaseApp->Config());
    _firebaseRemoteConfig->Initialize();
}

std::string FirebaseService::GetPlayerId() const {
    return _firebaseAuth ? _firebaseAuth->GetPlayerId() : "";
}

std::string FirebaseService::GetEmail() const {
    // A missing user becomes a default one, so callers need not test for it.
    return GetFirebaseUser().value_or(Platform::User{}).Email;
}

std::optional<Platform::User> FirebaseService::GetFirebaseUser() const {
    return _firebaseAuth ? _firebaseAuth->Instance->CurrentUser() : std::nullopt;
}

Platform::DocumentReference FirebaseService::GetDocument(std::string collectionName, std::string playerId) const {
    // Documents are set up only after authentication, so a call made too early throws just as one
    // without a backend does.
    if (!_firestore) {
        throw Platform::ServiceError("the cloud backend is unavailable");
    }
    return _firestore->Document(std::move(collectionName), std::move(playerId));
}

Engine::Task<Base::ResultCode> FirebaseService::LoginGoogle() {
    if (!_firebaseAuth || !_firebaseAuth->GoogleLogin) {
        // This method is no coroutine: it passes on the helper's own task, and FromResult wraps
        // the early answer to match that type.
        return Engine::FromResult(Base::ResultCode{Base::LogicCode::LOGIN_GOOGLE_FAILED});
    }
    return _firebaseAuth->GoogleLogin->SignInAndBindingGoogle(SingleBehaviour::Of<::Initialize>().googleWebClientId);
}

Engine::Task<Base::ResultCode> FirebaseService::LoginGuest() {
    // Only the helper's existence is checked here; LoginGuest itself deals with a user who is
    // signed in already.
    if (!_firebaseAuth || !_firebaseAuth->GuestLogin) {
        return Engine::FromResult(Base::ResultCode{Base::LogicCode::FAILED});
    }
    return _firebaseAuth->GuestLogin->LoginGuest();
}

}  // namespace MyFirebase
