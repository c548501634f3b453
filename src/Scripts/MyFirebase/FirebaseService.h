#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Accounts.h"
#include "Platform/DocumentStore.h"
#include "Scripts/Base/ResultCode.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform {
class Backend;
}

namespace MyFirebase {

class MyFirebaseAuth;
class MyFirebaseRemoteConfig;

/// The game's one door to the cloud backend: who is signed in, signing in, documents and remote settings. Until it has
/// started, and for the whole run when the backend is unavailable, nobody is signed in and signing in fails.
class FirebaseService final : public Engine::Object {
public:
    FirebaseService();
    ~FirebaseService() override;

    /// Takes over the user of an earlier run, but signs nobody in. It completes also when the backend is unavailable.
    Engine::Task<> Initialize();

    /// The id that collections and cloud documents carry; empty when nobody is signed in.
    std::string GetPlayerId() const;
    std::string GetEmail() const;
    std::optional<Platform::User> GetFirebaseUser() const;

    /// Throws Platform::ServiceError without the backend.
    Platform::DocumentReference GetDocument(std::string collectionName, std::string playerId) const;

    Engine::Task<Base::ResultCode> LoginGoogle();
    Engine::Task<Base::ResultCode> LoginGuest();

    /// Null without the backend.
    MyFirebaseRemoteConfig* RemoteConfig() const { return _firebaseRemoteConfig.get(); }

private:
    Engine::Task<> OnFirebaseInitialized();

    Platform::Backend* _firebaseApp = nullptr;
    std::unique_ptr<MyFirebaseAuth> _firebaseAuth;
    Engine::Ref<Platform::DocumentStore> _firestore;
    std::unique_ptr<MyFirebaseRemoteConfig> _firebaseRemoteConfig;
};

}  // namespace MyFirebase
