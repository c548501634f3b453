/*
 * Binds the sorting and color fields, and settles which picture stands in during rasterisation and
 * which group an object sorts by.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void Drawable::Bind(Fields& fields) {
    fields.Add("color", Color);
}

Region Drawable::PictureAt(Painter& painter, const Picture& picture, float scale) const {
    const Region region = painter.Pages().Get(picture, scale);
    if (!region.Pending) {
        return _lastShown = region;
    }
    // The last region serves only while its page is not below the first one still in use.
    return _lastShown.Page >= painter.Pages().FirstPage() ? _lastShown : region;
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
    // The outermost group wins: a nested one finds the id set and changes nothing.
    if (state.Group == 0) {
        state.Group = InstanceId();
        state.GroupOrder = {Layer, Order};
    }
    return nullptr;
}

}  // namespace Engine
