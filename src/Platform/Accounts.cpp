/*
 * Keeps the signed-in user in memory and in a JSON file. The constructor restores the user from
 * the file, and each sign-in or change of email goes through Become, which saves the user and
 * raises StateChanged.
 */
#include "Platform/Accounts.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/Online.h"
#include "Platform/SaveFiles.h"
#include "Platform/Value.h"

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr const char* ACCOUNT_FILE = "account.json";

SaveFiles& Files() {
    return *Engine::App().FindInstance<SaveFiles>();
}

ValueMap Store(const User& user) {
    return {{"userId", user.UserId},
            {"email", user.Email},
            {"providers", ValueList(user.ProviderIds.begin(), user.ProviderIds.end())}};
}

// Reads the keys that Store writes, so the two change together. A user without an id is refused,
// and the constructor then starts with nobody signed in.
User Restore(const ValueMap& stored) {
    User user{.UserId = stored.At("userId").As<std::string>(), .Email = stored.At("email").As<std::string>()};
    for (const Value& provider : stored.At("providers").As<ValueList>()) {
        user.ProviderIds.push_back(provider.As<std::string>());
    }
    return user.IsValid() ? user : throw ConversionError("the user has no id");
}

}  // namespace

Accounts::Accounts() {
    try {
        if (const auto text = Files().Read(ACCOUNT_FILE)) {
            _user = Restore(ValueMap::FromJson(*text));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("{} cannot be read ({}), so nobody is signed in", ACCOUNT_FILE, error.what()));
    }
}

Engine::Task<User> Accounts::SignInWithCredential(Credential credential) {
    // The id comes from the token alone; the provider is only noted beside it.
    return Become({.UserId = StableId(credential.IdToken), .ProviderIds = {credential.ProviderId}});
}

Engine::Task<User> Accounts::SignInAnonymously() {
    // The time is mixed in so that signing in anonymously at another time gives a new user, even
    // on the same installation.
    return Become({.UserId = StableId(InstallationId() + Engine::FormatDateTime(Engine::App().Time().UtcNow()))});
}

Engine::Task<> Accounts::ReloadUser() {
    co_await Engine::NextFrame();
    RequireConnection(CloudFault::read);
}

Engine::Task<> Accounts::UpdateEmail(std::string email) {
    User user = _user ? *_user : throw ServiceError("nobody is signed in");
    user.Email = std::move(email);
    co_await Become(std::move(user));
}

Engine::Task<User> Accounts::Become(User user) {
    co_await Engine::NextFrame();
    // Checked before anything changes: a request that fails here leaves the file, the current user
    // and the listeners as they were.
    RequireConnection();
    Files().Write(ACCOUNT_FILE, Store(user).ToJson());
    _user = user;
    StateChanged.Invoke();
    co_return user;
}

}  // namespace Platform
