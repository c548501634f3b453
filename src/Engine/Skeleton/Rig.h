#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetStore;

/// A named moment of an animation.
struct AnimationEvent {
    float Time;
    std::string Name;
};

/// The keys of one channel of one bone.
struct Timeline {
    enum class Channel { rotate, spin, move, scale, alpha, tint };
    struct Key {
        float Time;
        glm::vec3 Value;
    };

    glm::vec3 Sample(float time) const;

    int Bone;
    Channel Target;
    std::vector<Key> Keys;
};

struct Animation {
    std::string Name;
    float Duration = 0;
    std::vector<Timeline> Timelines;
    std::vector<AnimationEvent> Events;
};

/// The bones, skins and animations that many figures share. docs/art.md describes the file.
struct Rig {
    struct Bone {
        std::string Name;
        /// An earlier bone, or -1.
        int Parent;
    };
    struct Skin {
        std::string Name;
        std::string StyleSheet;
    };

    /// What to read of a rig: a still picture of a figure needs only the skins.
    enum class Parts { all, skins };

    static constexpr int MAX_BONES = 48;

    /// Reads the rig with that key and those that it extends.
    Rig(const std::string& key, AssetStore& assets, Parts parts = Parts::all);

    /// These give -1 or null for an unknown name.
    int FindBone(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    /// Like the animations, empty when only the skins were read.
    std::vector<Bone> Bones;
    /// Never empty.
    std::vector<Skin> Skins;
    std::vector<Animation> Animations;
};

}  // namespace Engine
