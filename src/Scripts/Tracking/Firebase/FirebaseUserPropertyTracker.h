#pragma once

namespace Tracking {

/// Tells the analytics how far the player has come.
class FirebaseUserPropertyTracker {
public:
    void SetUserProperties();
};

}  // namespace Tracking
