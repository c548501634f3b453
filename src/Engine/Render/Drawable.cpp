#include "Engine/Render/Drawable.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void Drawable::Bind(Fields& fields) {
    fields.Add("color", Color);
}

void WorldDrawable::Bind(Fields& fields) {
    Drawable::Bind(fields);
    fields.Add("layer", Layer);
    fields.Add("order", Order);
}

void SortingGroup::Bind(Fields& fields) {
    fields.Add("layer", Layer);
    fields.Add("order", Order);
}

const Drawable* SortingGroup::Present(DrawState& state) const {
    if (state.Group == 0) {
        state.Group = InstanceId();
        state.GroupOrder = {Layer, Order};
    }
    return nullptr;
}

}  // namespace Engine
