#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Base/ResultCode.h"

namespace MyFirebase {

class MyFirebaseAuth;

/// Signs the player in to the backend without an account, unless somebody is signed in already.
class FirebaseGuestLogin final : public Engine::Object {
public:
    explicit FirebaseGuestLogin(MyFirebaseAuth& firebaseAuth) : _firebaseAuth(firebaseAuth) {}

    Engine::Task<Base::ResultCode> LoginGuest();

private:
    MyFirebaseAuth& _firebaseAuth;
};

}  // namespace MyFirebase
