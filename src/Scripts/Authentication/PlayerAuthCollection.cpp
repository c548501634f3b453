/*
 * Lays out the account's record for saving and loading, and checks its numbers. Each field goes to
 * the archive under two names, the second being its name in the cloud document. Changing a name
 * cuts the field off from games already saved under it.
 */
#include "Scripts/Authentication/PlayerAuthCollection.h"

/// The names in the cloud document.
namespace AuthTag {
constexpr std::string_view REGISTER_TIME = "register_time";
constexpr std::string_view LOGIN_TIME = "login_time";
constexpr std::string_view LOGIN_DAY_NUMBER = "login_day_number";
constexpr std::string_view GOOGLE_ACCOUNT_BINDING = "google_account_binding";
constexpr std::string_view REAL_ONLINE_TIME = "real_online_time";
constexpr std::string_view CHEATER = "cheater";
constexpr std::string_view DID_FIRST_OPEN_APP = "did_first_open_app";
}  // namespace AuthTag

namespace Authentication {
namespace {
/// Generous, because a clock that is set forward counts as time played.
constexpr std::int64_t LONGEST_ONLINE_TIME = std::chrono::seconds{std::chrono::years{1'000'000}}.count();
}  // namespace

void PlayerAuthCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("RegisterTime", AuthTag::REGISTER_TIME, RegisterTime);
    archive.Field("LoginTime", AuthTag::LOGIN_TIME, LoginTime);
    archive.Field("LoginDayNumber", AuthTag::LOGIN_DAY_NUMBER, LoginDayNumber);
    archive.Field("GoogleAccountBinding", AuthTag::GOOGLE_ACCOUNT_BINDING, GoogleAccountBinding);
    archive.Field("LastTimeSave", "last_save_time", LastTimeSave);
    archive.Field("RealOnlineTime", AuthTag::REAL_ONLINE_TIME, RealOnlineTime);
    archive.Field("Cheater", AuthTag::CHEATER, Cheater);
    archive.Field("DidFirstOpenApp", AuthTag::DID_FIRST_OPEN_APP, DidFirstOpenApp);
    // The checks stand after the fields because, when a save is being read, the members hold its
    // values only from here on.
    archive.RequireCounts({LoginDayNumber});
    // The upper bound is exclusive. A std::chrono year is 31,556,952 seconds, so the limit is
    // 31,556,952,000,000, and both that value and -1 fail.
    archive.Require(RealOnlineTime >= 0 && RealOnlineTime < LONGEST_ONLINE_TIME, "the time played is impossible");
}

}  // namespace Authentication
