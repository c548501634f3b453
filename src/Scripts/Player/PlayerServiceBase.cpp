/*
 * Asks Firebase for the id here, so that the PersistedService template needs no Firebase header.
 */
#include "Scripts/Player/PlayerServiceBase.h"

#include "Scripts/MyFirebase/FirebaseService.h"
#include "common/Singleton.h"

namespace Player {

std::string PlayerServiceBase::SignedInPlayerId() {
    return Singleton::Of<MyFirebase::FirebaseService>().GetPlayerId();
}

}  // namespace Player
