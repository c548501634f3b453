#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Accounts.h"
#include "Platform/SignInSheet.h"
#include "Scripts/Base/ResultCode.h"

#include <optional>
#include <string>

namespace MyFirebase {

class MyFirebaseAuth;

/// Signs the player in with the account provider, and then to the backend with the provider's token. The account
/// replaces whoever was signed in; nothing is linked or merged.
class FirebaseGoogleLogin final : public Engine::Object {
public:
    explicit FirebaseGoogleLogin(MyFirebaseAuth& firebaseAuth) : _firebaseAuth(firebaseAuth) {}

    Engine::Task<Base::ResultCode> SignInAndBindingGoogle(std::string googleWebClientId);
    /// None when it was cancelled or failed. The client id of the run's first call stands.
    Engine::Task<std::optional<Platform::SignedInAccount>> SignInGoogle(std::string googleWebClientId);
    Engine::Task<std::optional<Platform::User>> SignInGoogleToFirebase(std::string googleIdToken);

private:
    MyFirebaseAuth& _firebaseAuth;
};

}  // namespace MyFirebase
