#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Accounts.h"
#include "Scripts/MyFirebase/FirebaseAuth/FirebaseGoogleLogin.h"
#include "Scripts/MyFirebase/FirebaseAuth/FirebaseGuestLogin.h"

#include <optional>
#include <string>

namespace Platform {
class Backend;
}

namespace MyFirebase {

/// Follows who is signed in to the backend, and holds the two ways of signing in.
class MyFirebaseAuth final : public Engine::Object {
public:
    /// A remembered user whose record cannot be refreshed is taken over as they are.
    Engine::Task<> Initialize(Platform::Backend* app);
    void AuthStateChanged();
    std::string GetPlayerId() const;

    Engine::Ref<Platform::Accounts> Instance;
    /// The user that AuthStateChanged saw last.
    std::optional<Platform::User> User;
    /// Both exist once Initialize has completed.
    std::optional<FirebaseGoogleLogin> GoogleLogin;
    std::optional<FirebaseGuestLogin> GuestLogin;
};

}  // namespace MyFirebase
