/*
 * Reports resources that are earned, bought or spent. The three public methods differ only in the
 * event's name and the type of the source; they turn the source into text and meet in
 * LogResourceChangeEvent. That hands LogAnalyticsEvent a function, which builds the parameters and
 * reads the balance at the moment of sending.
 */
#include "Scripts/Tracking/Firebase/FirebaseResourceTracker.h"

#include "Engine/Core/Names.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/Tracking/Firebase/Constant/FirebaseNames.h"
#include "Scripts/Tracking/Tracker.h"

namespace Tracking {

using Resource::ResourceItem;

void FirebaseResourceTracker::LogEarnResource(const ResourceItem& resource, Resource::EarnSource source,
                                              const std::string& sourceId) {
    LogResourceChangeEvent(FirebaseEventName::EARN_RESOURCE, resource, Engine::EnumName(source), sourceId);
}

// Takes the same sources as earning, so the event's name alone tells a purchase from a gain.
void FirebaseResourceTracker::LogBuyResource(const ResourceItem& resource, Resource::EarnSource source,
                                             const std::string& sourceId) {
    LogResourceChangeEvent(FirebaseEventName::BUY_RESOURCE, resource, Engine::EnumName(source), sourceId);
}

void FirebaseResourceTracker::LogSpendResource(const ResourceItem& cost, Resource::SpendSource source,
                                               const std::string& sourceId) {
    LogResourceChangeEvent(FirebaseEventName::SPEND_RESOURCE, cost, Engine::EnumName(source), sourceId);
}

void FirebaseResourceTracker::LogResourceChangeEvent(std::string_view eventName, const ResourceItem& resource,
                                                     const std::string& source, const std::string& sourceId) {
    // The balance lookup waits inside the function: it is skipped for a cheater, and if it throws,
    // UnlessCheater logs that and the event is not sent.
    LogAnalyticsEvent(eventName, [&] { return CreateFirebaseParams(resource, source, sourceId); });
}

Platform::ValueMap FirebaseResourceTracker::CreateFirebaseParams(const ResourceItem& resource,
                                                                 const std::string& source,
                                                                 const std::string& sourceId) {
    // VALUE is the size of the change and REMAINING_VALUE the balance after it: with 120 in hand,
    // a gain of 50 gives 50 and 170. A cost is sent with the sign it has in `cost`; the event's
    // name shows the direction.
    return {
        {FirebaseParam::ITEM_CATEGORY, static_cast<int>(resource.ResourceType)},
        {FirebaseParam::ITEM_ID, resource.ResourceId},
        {FirebaseParam::SOURCE, source},
        {FirebaseParam::SOURCE_ID, sourceId},
        {FirebaseParam::VALUE, resource.ResourceBigNumber.GetValueInDouble()},
        {FirebaseParam::REMAINING_VALUE, ResourceService::GetRemainValue(resource.ResourceType, resource.ResourceId)},
    };
}

}  // namespace Tracking
