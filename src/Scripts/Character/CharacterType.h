#pragma once

namespace Character {

/// The side that a unit fights for. The member's name is also the name of the skin that its figure wears.
enum class CharacterType { ally, enemy };

}  // namespace Character
