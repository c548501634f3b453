/*
 * Shows a template for as long as its owner lives, and turns button taps into the result of a
 * task.
 */
#include "Platform/Overlay.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"

namespace Platform {

Overlay::Overlay(std::string_view templateKey)
    : _root(Engine::App().Scene().Instantiate(Engine::App().Assets().Require<Engine::SceneObject>(templateKey))) {
    _root->KeepAcrossScenes();
}

Overlay::~Overlay() {
    if (_root) {
        _root->SetActive(false);
        _root->Destroy();
    }
}

Engine::Task<std::string> Overlay::WaitForTap(const std::vector<std::string>& buttons) {
    // One source serves all the buttons; with an empty list, nothing here completes it.
    const Engine::TaskSource<std::string> tapped;
    for (const std::string& name : buttons) {
        // The name is copied, since the caller's list may be gone by the tap.
        Get<Engine::Button>(name).OnClick.Add(this, [tapped, name] { tapped.SetResult(name); });
    }
    return tapped.GetTask();
}

}  // namespace Platform
