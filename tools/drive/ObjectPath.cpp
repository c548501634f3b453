#include "drive/ObjectPath.h"

#include "Engine/Application.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Drive {

using Engine::SceneObject;

namespace {

using Objects = std::vector<SceneObject*>;

/// Appends the active objects of that name among `candidates` and below them, in hierarchy order.
void Collect(const Objects& candidates, std::string_view name, Objects& found) {
    for (SceneObject* object : candidates) {
        if (!object->IsActiveSelf()) {
            continue;
        }
        if (object->Name.starts_with(name) && object->BaseName() == name && std::ranges::count(found, object) == 0) {
            found.push_back(object);
        }
        Collect(object->Children(), name, found);
    }
}

Objects Matches(std::string_view path) {
    Objects matches;
    bool first = true;
    for (const auto step : Engine::Split(path, "/")) {
        const auto hash = step.rfind('#');
        Objects next;
        if (std::exchange(first, false)) {
            Collect(Engine::App().Scene().Roots(), step.substr(0, hash), next);
        }
        for (const SceneObject* match : matches) {
            Collect(match->Children(), step.substr(0, hash), next);
        }
        if (hash != std::string_view::npos) {
            const auto number = Engine::ParseNumber<std::size_t>(step.substr(hash + 1)).value_or(0);
            next = number >= 1 && number <= next.size() ? Objects{next[number - 1]} : Objects{};
        }
        matches = std::move(next);
    }
    return matches;
}

}  // namespace

SceneObject* FindByPath(std::string_view path) {
    const Objects matches = Matches(path);
    return matches.empty() ? nullptr : matches.front();
}

std::string PathOf(const SceneObject& object) {
    // The outermost copy above an object is the view, or the unit, that it belongs to. Between them, only names that
    // tell apart objects of the same name are worth having: the parent's is the likeliest.
    const SceneObject* owner = nullptr;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->Name.ends_with("(Clone)") || (!owner && !above->Parent())) {
            owner = above;
        }
    }
    const std::string prefix = owner ? owner->BaseName() + "/" : "";
    std::string path = prefix + object.BaseName();
    if (const SceneObject* parent = object.Parent();
        parent != owner && !parent->Name.empty() && Matches(path).size() > 1) {
        path = prefix + parent->BaseName() + "/" + object.BaseName();
    }
    const Objects matches = Matches(path);
    const auto index = std::ranges::find(matches, &object) - matches.begin();
    return index == 0 ? path : path + "#" + std::to_string(index + 1);
}

}  // namespace Drive
