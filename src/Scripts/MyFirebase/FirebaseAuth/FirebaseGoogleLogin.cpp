/*
 * Signs a player in by two steps in a row: the account sheet yields an identity token, and the
 * backend accepts that token as a credential. Each step logs its failure and returns an empty
 * optional, which SignInAndBindingGoogle turns into a result code that tells which step failed.
 */
#include "Scripts/MyFirebase/FirebaseAuth/FirebaseGoogleLogin.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Scripts/Authentication/AuthBinding.h"
#include "Scripts/MyFirebase/FirebaseAuth/MyFirebaseAuth.h"
#include "common/Singleton.h"

#include <fmt/format.h>

namespace MyFirebase {

// The string is taken by value because the coroutine can outlast the call expression; a reference
// to a temporary could dangle after the first suspension.
Engine::Task<Base::ResultCode> FirebaseGoogleLogin::SignInAndBindingGoogle(std::string googleWebClientId) {
    const auto account = co_await SignInGoogle(googleWebClientId);
    if (!account) {
        co_return Base::ResultCode{Base::LogicCode::LOGIN_GOOGLE_FAILED};
    }
    // Only the presence of a user matters here; MyFirebaseAuth reads the user itself from the
    // accounts instance.
    if (!co_await SignInGoogleToFirebase(account->IdToken)) {
        co_return Base::ResultCode{Base::LogicCode::BINDING_GOOGLE_TO_FIREBASE_FAILED};
    }
    try {
        co_await _firebaseAuth.Instance->UpdateEmail(account->Email);
    } catch (const std::exception& error) {
        // The player is signed in by now, and nothing depends on the address.
        Engine::Log::Error(fmt::format("[FIREBASE AUTH] Could not update the e-mail: {}", error.what()));
    }
    // A default ResultCode stands for success, also when the e-mail update failed.
    co_return Base::ResultCode{};
}

Engine::Task<std::optional<Platform::SignedInAccount>> FirebaseGoogleLogin::SignInGoogle(
    std::string googleWebClientId) {
    auto& sheet = Singleton::Of<Platform::SignInSheet>();
    // The sheet is a shared singleton, so its configuration outlasts this call. The identity token
    // requested here is what SignInGoogleToFirebase needs.
    if (!sheet.Configuration) {
        sheet.Configuration = {.WebClientId = googleWebClientId, .RequestEmail = true, .RequestIdToken = true};
    }
    try {
        // Awaited inside the try, so a failure that surfaces on completion still reaches the
        // handlers below.
        co_return co_await sheet.SignIn();
    } catch (const Platform::SignInError& error) {
        // The failure itself, then its status. A cancelled sheet is the player's choice and no escaped exception, so
        // both go to the error log.
        Engine::Log::Error(
            fmt::format("[GOOGLE SIGN-IN] {0}: {1}", Engine::FullTypeName<Platform::SignInError>(), error.what()));
        Engine::Log::Error(fmt::format("{0} - status={1}", error.what(), Engine::EnumName(error.Status)));
    } catch (const std::exception&) {
        // Other exceptions end in the same empty result, so the caller need not catch them.
        Engine::Log::Exception(std::current_exception());
    }
    co_return std::nullopt;
}

Engine::Task<std::optional<Platform::User>> FirebaseGoogleLogin::SignInGoogleToFirebase(std::string googleIdToken) {
    try {
        // The provider id is taken from the name of the enumerator, so renaming google would
        // change what is sent to the backend.
        co_return co_await _firebaseAuth.Instance->SignInWithCredential(
            {.ProviderId = Engine::EnumName(Authentication::AuthBinding::google), .IdToken = googleIdToken});
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[FIREBASE AUTH] Could not sign in: {}", error.what()));
    }
    co_return std::nullopt;
}

}  // namespace MyFirebase
