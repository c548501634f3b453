#pragma once

namespace Authentication {

/// The sign-in providers. A member's name occurs in the id of its provider.
enum class AuthBinding { google, apple };

}  // namespace Authentication
