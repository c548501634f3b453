/*
 * Turns each top-level group of an SVG into a sprite with a standalone SVG document, a pivot and a
 * border. A group holds its own drawing or, with data-figure, shows another SVG asset, which
 * Portrait crops and styles with a skin. The constructor builds every sprite and fails on the
 * first bad group, so GetSprite only searches the finished map.
 */
#include "Engine/Assets/Atlas.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/SvgFile.h"
#include "Engine/Skeleton/Rig.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// A figure at rest, fitted into a sprite and standing on its bottom edge.
std::string Portrait(const SvgFile& svg, pugi::xml_node group, Vec2 size, AssetStore& assets) {
    const auto file = assets.Files().find(group.attribute("data-figure").value());
    if (file == assets.Files().end()) {
        svg.Fail(group, "data-figure names no asset");
    }
    const SvgFile figure(file->second);
    std::string parts;
    for (const pugi::xml_node part : figure.Root().children("g")) {
        // Parts with an alpha of 0 are left out; without the attribute a part counts as visible.
        if (part.attribute("data-alpha").as_float(1) > 0) {
            parts += SvgFile::Markup(part);
        }
    }
    const Rig rig(figure.Root().attribute("data-rig").value(), assets, Rig::Parts::skins);
    // A negative index from FindSkin becomes 0, which selects the first skin.
    const int skin = std::max(rig.FindSkin(group.attribute("data-skin").value()), 0);

    const Rect crop = group.attribute("data-crop") ? svg.Box(group, "data-crop") : figure.Box(figure.Root(), "viewBox");
    // The larger ratio makes the whole crop fit. A crop of 50 x 50 in a sprite of 100 x 200 has
    // ratios 0.5 and 0.25, so the span is 50 x 100: centred across, with the spare 50 units above
    // the figure.
    const Vec2 span = size * std::max(crop.Size().x / size.x, crop.Size().y / size.y);
    const Vec2 corner{crop.Center().x - span.x / 2, crop.Max.y - span.y};
    return figure.Document({corner, corner + span}, parts, rig.Skins[skin].StyleSheet);
}

}  // namespace

Atlas::Atlas(const SvgFile& svg, AssetStore& assets) {
    for (const pugi::xml_node group : svg.Root().children("g")) {
        const auto [entry, added] = _sprites.try_emplace(group.attribute("id").value());
        const Vec2 size = svg.Point(group, "data-size");
        // Portrait and the pivot below divide by the size, so this check must come first.
        if (!added || entry->first.empty() || size.x <= 0 || size.y <= 0) {
            svg.Fail(group, "a sprite needs an id of its own and a size above 0");
        }
        Sprite& sprite = entry->second;
        sprite.Name = entry->first;
        sprite.Picture.Box = {Vec2{0}, size};
        sprite.Picture.Name = fmt::format("{}#{}", svg.Name(), entry->first);
        // The group's own transform is dropped, since it would move the drawing out of the box
        // that starts at 0, 0.
        sprite.Picture.Svg = group.attribute("data-figure")
                                 ? Portrait(svg, group, size, assets)
                                 : svg.Document(sprite.Picture.Box, SvgFile::Markup(group, false));
        if (group.attribute("data-pivot")) {
            const Vec2 pivot = svg.Point(group, "data-pivot") / size;
            // SVG counts y downwards, the pivot upwards: "20 80" in a sprite of 40 x 80 becomes
            // 0.5, 0, the middle of the bottom edge.
            sprite.Pivot = {pivot.x, 1 - pivot.y};
        }
        if (group.attribute("data-border")) {
            const auto border = svg.Numbers(group, "data-border", 4);
            // The attribute lists left, top, right, bottom: "1 2 3 4" is stored as 1, 4, 3, 2.
            sprite.Border = {border[0], border[3], border[2], border[1]};
        }
    }
}

Ref<Sprite> Atlas::GetSprite(std::string_view name) {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace Engine
