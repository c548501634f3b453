#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A page of the platform's own, such as the sign-in sheet: a template with a canvas above the whole game. It shows for
/// as long as this object lives, across scene loads and whatever the time scale.
class Overlay final : public Engine::Object {
public:
    explicit Overlay(std::string_view templateKey);
    ~Overlay() override;

    /// The T of the object at `path`; throws Engine::ContentError when the template has none.
    template <class T>
    T& Get(std::string_view path) const {
        const Engine::SceneObject* object = _root->Find(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        return component ? *component
                         : throw Engine::ContentError(_root->Name, std::string{path}.append(" is missing"));
    }

    /// The name of whichever of these buttons is tapped first.
    Engine::Task<std::string> WaitForTap(const std::vector<std::string>& buttons);

private:
    Engine::Ref<Engine::SceneObject> _root;
};

}  // namespace Platform
