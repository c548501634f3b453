#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace InAppReview {

/// Makes the rating dialog and the review manager known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace InAppReview
