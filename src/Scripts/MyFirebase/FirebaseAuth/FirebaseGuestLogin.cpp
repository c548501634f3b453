/*
 * Makes sure somebody is signed in to the backend, anonymously if need be, and reports a failure
 * as a result code instead of an exception.
 */
#include "Scripts/MyFirebase/FirebaseAuth/FirebaseGuestLogin.h"

#include "Engine/Core/Log.h"
#include "Scripts/MyFirebase/FirebaseAuth/MyFirebaseAuth.h"

#include <fmt/format.h>

namespace MyFirebase {

Engine::Task<Base::ResultCode> FirebaseGuestLogin::LoginGuest() {
    try {
        // An existing user, with an account or without, counts as success and keeps their id.
        if (!_firebaseAuth.Instance->CurrentUser()) {
            co_await _firebaseAuth.Instance->SignInAnonymously();
        }
        co_return Base::ResultCode{};
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[FIREBASE AUTH] Could not sign in as a guest: {}", error.what()));
    }
    co_return Base::ResultCode{Base::LogicCode::FAILED};
}

}  // namespace MyFirebase
