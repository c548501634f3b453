#include "Scripts/Orvane/Runtime/Components.h"

namespace Orvane {

void RegisterComponents(Engine::ComponentRegistry&) {}

}  // namespace Orvane
