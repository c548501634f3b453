/*
 * Looks up the branch's SortingGroup once at creation, then rewrites its order from the object's
 * world height.
 */
#include "Scripts/Utils/SortLayer.h"

#include "Engine/Render/Drawable.h"
#include "Scripts/Utils/CustomUtilities.h"

namespace Utils {
namespace {
constexpr float ORDER_PER_WORLD_UNIT = -1000;
}

void SortLayer::OnCreate() {
    _sortingGroup = CustomUtilities::GetComponentInBranch<Engine::SortingGroup>(*this);
    if (!_sortingGroup) {
        throw Engine::ContentError(Node().Path(), "a SortLayer needs a SortingGroup on, above or below its object");
    }
    Sort();
}

void SortLayer::Sort() {
    if (Engine::SortingGroup* group = _sortingGroup.Get()) {
        // A lower y gives a higher order: 1.5 becomes -1500 and -0.25 becomes 250.
        group->Order = static_cast<int>(Node().WorldPosition().y * ORDER_PER_WORLD_UNIT);
    }
}

}  // namespace Utils
