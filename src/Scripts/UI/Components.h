#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI {

/// Makes the widgets and dialogs of the UI kit known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace UI
