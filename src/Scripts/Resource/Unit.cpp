/*
 * Splits the text of an amount after its last digit into number and suffix.
 */
#include "Scripts/Resource/Unit.h"

#include "Engine/Core/Names.h"
#include "Engine/Core/Strings.h"

namespace Resource {

bool ParseField(std::string_view text, Unit& value) {
    // For "1.5A" this is 3, giving "1.5" and "A"; without digits, npos + 1 wraps to 0.
    const auto digits = text.find_last_of("0123456789") + 1;
    const auto number = Engine::ParseNumber<float>(text.substr(0, digits));
    const auto type = digits == text.size() ? UnitType::normal : Engine::ParseEnum<UnitType>(text.substr(digits));
    if (!number || *number < 0 || !type) {
        return false;
    }
    value = {*type, *number};
    return true;
}

}  // namespace Resource
