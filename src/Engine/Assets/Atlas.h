#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Picture.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class AssetStore;
class SvgFile;

/// One picture of an atlas. Its size is in canvas units.
class Sprite final : public Object {
public:
    Vec2 Size() const { return Picture.Box.Size(); }

    std::string Name;
    Engine::Picture Picture;
    /// As a fraction of the size, y up.
    Vec2 Pivot{0.5f};
    /// The edges that a sliced image keeps: left, bottom, right, top.
    Vec4 Border{0};
};

/// The sprites of one SVG, by the ids of its top-level groups.
class Atlas final : public Object {
public:
    Atlas(const SvgFile& svg, AssetStore& assets);

    /// Empty when there is no such sprite.
    Ref<Sprite> GetSprite(std::string_view name);
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace Engine
