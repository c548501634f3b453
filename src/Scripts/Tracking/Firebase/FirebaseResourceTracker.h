/*
 * Declares three reports of one shape: an item with its amount, where it came from or went to, and
 * an id that narrows this down. Private helpers give all three the same parameters, so a new key
 * added there reaches every resource event.
 */
#pragma once

#include "Platform/Value.h"
#include "Scripts/Resource/ResourceItem.h"
#include "Scripts/Resource/ResourceType.h"

#include <string>
#include <string_view>

namespace Tracking {

/// Reports what the player gains and spends to the analytics. Call it after the change: it reads what remains.
class FirebaseResourceTracker {
public:
    void LogEarnResource(const Resource::ResourceItem& resource, Resource::EarnSource source,
                         const std::string& sourceId);
    void LogBuyResource(const Resource::ResourceItem& resource, Resource::EarnSource source,
                        const std::string& sourceId);
    void LogSpendResource(const Resource::ResourceItem& cost, Resource::SpendSource source,
                          const std::string& sourceId);

private:
    // Takes the source as text because earning and spending have different enum types.
    static void LogResourceChangeEvent(std::string_view eventName, const Resource::ResourceItem& resource,
                                       const std::string& source, const std::string& sourceId);
    // Reads the current balance as well as its arguments, so the moment of the call changes the
    // result.
    static Platform::ValueMap CreateFirebaseParams(const Resource::ResourceItem& resource, const std::string& source,
                                                   const std::string& sourceId);
};

}  // namespace Tracking
