/*
 * Turns a rig's JSON file, together with the files that it extends, into bones, skins and
 * animations. The files are first merged into one document, and the constructor then reads its
 * sections in order: bones come before animations, because timelines refer to bones by index.
 * Problems in the content surface as a ContentError that names the file and, where known, the
 * place in it. Timeline::Sample later reads the finished keys and relies on the checks made while
 * loading.
 */
#include "Engine/Skeleton/Rig.h"

#include "Engine/Assets/AssetStore.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr int LONGEST_CHAIN = 16;

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// With only the skins asked for, the bones and animations of each file are skipped rather than built.
Json Merged(const std::string& key, AssetStore& assets, int depth, Rig::Parts parts) {
    const TextAsset& file = assets.Require<TextAsset>(key);
    // This also stops files that extend each other in a circle. Depth starts at 0, so a chain of
    // 17 files still loads.
    if (depth > LONGEST_CHAIN) {
        throw ContentError(file.File, "extends itself");
    }
    // Refusing a key makes the parser drop its value as well. Level 1 holds the keys of the
    // outermost object; "extends" must survive, or inherited skins would be lost.
    const auto keep = [parts](int level, Json::parse_event_t event, const Json& parsed) {
        return parts == Rig::Parts::all || level != 1 || event != Json::parse_event_t::key || parsed == "extends" ||
               parsed == "skins";
    };
    try {
        const Json own = Json::parse(file.Text, keep);
        Json merged = own.contains("extends") ? Merged(own["extends"], assets, depth + 1, parts) : Json::object();
        for (const char* section : {"bones", "skins", "animations"}) {
            // Entries are replaced whole, by name: if both files have "walk", only this file's
            // version remains, while an "idle" of the extended file is kept. Each section is
            // created even when empty, because the constructor indexes them on a const Json, where
            // a missing key is undefined behaviour.
            merged[section].update(own.value(section, Json::object()));
        }
        return merged;
    } catch (const Json::exception& error) {
        throw ContentError(file.File, error.what());
    }
}

void AddBone(Rig& rig, const Json& parents, const std::string& name, int depth) {
    // Parents that form a circle would recurse forever; the depth limit turns them into an error.
    if (!parents.contains(name) || depth > Rig::MAX_BONES) {
        throw std::runtime_error(fmt::format("bone \"{}\" is unknown or its own ancestor", name));
    }
    if (rig.FindBone(name) < 0) {
        const std::string parent = parents[name];
        if (!parent.empty()) {
            // Adding the parent first keeps its index below the child's, whatever the order in the
            // file. If "arm" is met before its parent "body", "body" becomes 0 and "arm" 1; the
            // later visit to "body" adds nothing.
            AddBone(rig, parents, parent, depth + 1);
        }
        rig.Bones.push_back({name, rig.FindBone(parent)});
    }
}

Timeline ReadTimeline(int bone, const std::string& channelName, const Json& keys) {
    using enum Timeline::Channel;
    const auto channel = ParseEnum<Timeline::Channel>(channelName);
    if (bone < 0 || !channel || keys.empty()) {
        throw std::runtime_error("unknown bone or channel, or no keys");
    }
    // The count of numbers that follow the time in a key. For move, [0.5, 10, 20] becomes time 0.5
    // and value (10, 20, 0); a key that is too short throws in at().
    const int width = channel == tint ? 3 : channel == move || channel == scale ? 2 : 1;
    Timeline timeline{bone, *channel, {}};
    for (const Json& key : keys) {
        glm::vec3 value{0};
        for (int i = 0; i < width; ++i) {
            value[i] = key.at(i + 1);
        }
        timeline.Keys.push_back({key.at(0), value});
    }
    // Equal times pass and make a jump: Sample blends from the last of them.
    if (!std::ranges::is_sorted(timeline.Keys, {}, &Timeline::Key::Time)) {
        throw std::runtime_error("keys are out of order");
    }
    return timeline;
}

}  // namespace

glm::vec3 Timeline::Sample(float time) const {
    const auto next = std::find_if(Keys.begin(), Keys.end(), [time](const Key& key) { return key.Time > time; });
    // Holds the first value before the first key and the last value after the last. Keys must not
    // be empty, which ReadTimeline ensures.
    if (next == Keys.begin() || next == Keys.end()) {
        return next == Keys.begin() ? next->Value : Keys.back().Value;
    }
    const Key& previous = next[-1];
    // The divisor is above 0, since previous.Time <= time < next->Time.
    const float t = (time - previous.Time) / (next->Time - previous.Time);
    // Spin runs evenly, while other channels ease in and out: a quarter of the way, t = 0.25
    // becomes 0.0625 * 2.5 = 0.156.
    return glm::mix(previous.Value, next->Value, Target == Channel::spin ? t : t * t * (3 - 2 * t));
}

Rig::Rig(const std::string& key, AssetStore& assets, Parts parts) {
    // Stands outside the try, so that its errors keep the name of the file they arose in.
    const Json rig = Merged(key, assets, 0, parts);
    std::string place = "bones";
    try {
        for (const auto& [name, parent] : rig["bones"].items()) {
            AddBone(*this, rig["bones"], name, 0);
        }
        if (parts == Parts::all && (Bones.empty() || Bones.size() > MAX_BONES)) {
            throw std::runtime_error(fmt::format("a rig has 1 to {} bones", MAX_BONES));
        }
        place = "skins";
        for (const auto& [name, styleSheet] : rig["skins"].items()) {
            Skins.push_back({name, styleSheet});
        }
        for (const auto& [name, description] : rig["animations"].items()) {
            place = name;
            Animation& animation = Animations.emplace_back(Animation{name, description.at("duration"), {}, {}});
            // AnimationState divides by the duration to count laps, so 0 must not get through.
            if (animation.Duration <= 0) {
                throw std::runtime_error("the duration must be above 0");
            }
            for (const Json& event : description.value("events", Json::array())) {
                animation.Events.push_back({event.at(0), event.at(1)});
            }
            for (const auto& [bone, channels] : description.at("bones").items()) {
                for (const auto& [channel, keys] : channels.items()) {
                    place = fmt::format("{}/{}/{}", name, bone, channel);
                    // An unknown bone arrives as -1 and is refused there, with a place such as
                    // "walk/arm/rotate" in the message.
                    animation.Timelines.push_back(ReadTimeline(FindBone(bone), channel, keys));
                }
            }
        }
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}.json, {}", key, place), error.what());
    }
    if (Skins.empty()) {
        Skins.push_back({"default", ""});
    }
}

int Rig::FindBone(std::string_view name) const {
    return IndexOf(Bones, name);
}

int Rig::FindSkin(std::string_view name) const {
    return IndexOf(Skins, name);
}

const Animation* Rig::FindAnimation(std::string_view name) const {
    const int index = IndexOf(Animations, name);
    // The pointer goes stale if Animations grows afterwards.
    return index < 0 ? nullptr : &Animations[index];
}

}  // namespace Engine
