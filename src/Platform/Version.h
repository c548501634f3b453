#pragma once

#include <string>

namespace Platform {

/// The version of this build, such as "1.0.0". It is set in CMakeLists.txt.
std::string ApplicationVersion();

}  // namespace Platform
