#pragma once

#include "Engine/Scene/Scene.h"
#include "Scripts/UI/TutorialHand.h"
#include "Support/PlayTest.h"

#include <string>
#include <vector>

namespace Testing {

/// A play test of the menus, in which every feature is open unless the test locks it.
class MenuTest : public PlayTest {
protected:
    MenuTest() { LockUntilTheSecondAge({}); }

    /// Call it before Start, with names of FeatureTypes.
    void LockUntilTheSecondAge(const std::vector<std::string>& features);
    /// Whether the hand shows, with its finger tip inside the target. Its pose is whichever hides nothing there.
    bool Points(const std::string& hand, const Engine::SceneObject& target) const;

    /// The live view of that class.
    template <class T>
    static T& View() {
        return *Engine::Ref<T>{Engine::App().Scene().FindByType<T>()};
    }
};

}  // namespace Testing
