/*
 * Builds a figure from an SVG document. The rig is loaded first, because its bones decide the
 * joints and its skins decide how many pictures a part gets. Top-level groups then become parts in
 * document order, which is also the order they are drawn in.
 */
#include "Engine/Skeleton/SkeletonData.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/SvgFile.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string RigKey(const SvgFile& svg, const AssetStore& assets) {
    std::string key = svg.Root().attribute("data-rig").value();
    const auto file = assets.Files().find(key);
    if (file == assets.Files().end() || file->second.extension() != ".json") {
        svg.Fail(svg.Root(), "data-rig names no asset that is a rig");
    }
    return key;
}

}  // namespace

SkeletonData::SkeletonData(const SvgFile& svg, AssetStore& assets)
    : Rig(RigKey(svg, assets), assets),
      Origin(svg.Point(svg.Root(), "data-origin")),
      Box(svg.Box(svg.Root(), "viewBox")) {
    for (const Rig::Bone& bone : Rig.Bones) {
        const pugi::xml_node part = svg.Root().find_child_by_attribute("g", "id", bone.Name.c_str());
        // Reads the parent's finished joint, so parents must come first in Rig.Bones. A bone
        // without a group of its own gets this pivot and an alpha of 1, as pugixml's empty node
        // has no attributes.
        const Vec2 inherited = bone.Parent < 0 ? Origin : Joints[bone.Parent].Pivot;
        Joints.push_back({part.attribute("data-pivot") ? svg.Point(part, "data-pivot") : inherited,
                          part.attribute("data-alpha").as_float(1)});
    }
    for (const pugi::xml_node group : svg.Root().children("g")) {
        // With data-bone several groups can hang on one bone; without it the group's id names the
        // bone.
        const char* boneName = group.attribute("data-bone").as_string(group.attribute("id").value());
        Part part{Rig.FindBone(boneName), {}};
        if (part.Bone < 0) {
            svg.Fail(group, fmt::format("the rig has no bone \"{}\"", boneName));
        }
        const std::string markup = SvgFile::Markup(group);
        // Only markup with a class or a use element can differ between skins. With three skins
        // such a part gets three pictures; a plain one gets a single picture, made with the first
        // skin's style sheet.
        const bool skinned = markup.find("class=") != std::string::npos || markup.find("<use") != std::string::npos;
        for (std::size_t skin = 0; skin < (skinned ? Rig.Skins.size() : 1); ++skin) {
            part.Pictures.push_back({svg.Document(Box, markup, Rig.Skins[skin].StyleSheet),
                                     Box,
                                     true,
                                     {},
                                     fmt::format("{}#{}", svg.Name(), group.attribute("id").value())});
        }
        Parts.push_back(std::move(part));
    }
}

}  // namespace Engine
