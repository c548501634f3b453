#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Online.h"

#include <optional>
#include <string>

namespace Platform {

struct SignInConfiguration {
    std::string WebClientId;
    bool RequestEmail = false;
    bool RequestIdToken = false;
};

/// Who the player said they are. What the configuration did not request is empty.
struct SignedInAccount {
    std::string IdToken;
    std::string Email;
};

enum class SignInStatus { canceled, developer_error };

class SignInError : public ServiceError {
public:
    SignInError(const char* message, SignInStatus status) : ServiceError(message), Status(status) {}
    SignInStatus Status;
};

/// Asks the player for the name of a local account. There is no password; case and surrounding spaces do not count.
class SignInSheet final : public Engine::Object {
public:
    /// Fails with SignInError when the player cancels or there is no client id.
    Engine::Task<SignedInAccount> SignIn();

    std::optional<SignInConfiguration> Configuration;
};

}  // namespace Platform
