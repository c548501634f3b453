#pragma once

/// The names of the five layers of the interface.
namespace UIConstant {

inline constexpr const char* Screens = "Screens";
inline constexpr const char* Modals = "Modals";
inline constexpr const char* Activities = "Activities";
inline constexpr const char* ActivitiesBehindModal = "ActivitiesBehindModal";
inline constexpr const char* ActivitiesNotification = "ActivitiesNotification";

}  // namespace UIConstant
