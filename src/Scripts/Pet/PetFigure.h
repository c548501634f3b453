#pragma once

namespace Engine {
class Skeleton;
}

namespace Pet {

/// Replaces the figure by that pet in its skin, with nothing playing.
void LoadPetFigure(Engine::Skeleton& figure, int petId);

}  // namespace Pet
