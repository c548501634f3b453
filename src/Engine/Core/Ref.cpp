/*
 * Turns the signature of the operator that followed a dead Ref into an exception naming its type.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Names.h"

#include <fmt/format.h>

namespace Engine {

void ThrowDeadReference(const char* signature) {
    throw DeadReference(
        fmt::format("Followed an empty or destroyed reference to {}.", Detail::TemplateArgument(signature)));
}

}  // namespace Engine
