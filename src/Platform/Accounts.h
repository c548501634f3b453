#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Somebody who is signed in.
struct User {
    std::string UserId;
    std::string Email;
    /// The sign-in providers that vouch for the user.
    std::vector<std::string> ProviderIds;

    bool IsAnonymous() const { return ProviderIds.empty(); }
    bool IsValid() const { return !UserId.empty(); }
};

/// A provider's word that the player is who the token says.
struct Credential {
    std::string ProviderId;
    std::string IdToken;
};

/// The backend's authentication. One credential is always one user id, on every device, and the signed-in user is
/// remembered in account.json. Every request fails with ServiceError when there is no connection.
class Accounts final : public Engine::Object {
public:
    Accounts();

    const std::optional<User>& CurrentUser() const { return _user; }

    /// Both replace whoever is signed in.
    Engine::Task<User> SignInWithCredential(Credential credential);
    Engine::Task<User> SignInAnonymously();

    /// Asks the cloud whether the signed-in user still stands.
    Engine::Task<> ReloadUser();
    Engine::Task<> UpdateEmail(std::string email);

    /// Raised when the signed-in user, or something about them, has changed.
    Engine::Event<> StateChanged;

private:
    Engine::Task<User> Become(User user);

    std::optional<User> _user;
};

}  // namespace Platform
