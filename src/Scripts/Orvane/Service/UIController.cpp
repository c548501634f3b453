/*
 * Ties the interface to the engine. At start it pads the masks of the five layers; while enabled
 * it answers the engine's requests for atlases and shows a toast when text input is refused. Both
 * subscriptions are keyed by this object, so OnDisable must remove what OnEnable added.
 */
#include "Scripts/Orvane/Service/UIController.h"

#include "Engine/Assets/Atlas.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"
#include "Scripts/Orvane/Service/UIConstant.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace UI {

// The type and the name must agree, because the lookup goes through that container type's own
// Find.
template <class Container>
void UIController::SetRectMask2D(const char* layerName) {
    const Engine::Ref<Container> container = Container::Find(layerName);
    // A layer that is not found, or whose node has no mask, is skipped.
    if (auto* mask = container ? container->Node().template GetComponent<Engine::RectMask>() : nullptr) {
        mask->Padding = Engine::Vec4{PADDING_RECT_MASK};
    }
}

void UIController::OnStart() {
    // The base start comes first: the lookups below need the layers to exist, and a missing one
    // would stay unpadded without an error.
    WayfarerLauncher::OnStart();
    SetRectMask2D<Orvane::ActivityContainer>(UIConstant::Activities);
    SetRectMask2D<Orvane::ModalContainer>(UIConstant::Modals);
    SetRectMask2D<Orvane::ScreenContainer>(UIConstant::Screens);
    SetRectMask2D<Orvane::ActivityContainer>(UIConstant::ActivitiesNotification);
    SetRectMask2D<Orvane::ActivityContainer>(UIConstant::ActivitiesBehindModal);
}

void UIController::OnEnable() {
    Engine::App().Assets().AtlasRequested.Add(this, &UIController::RequestAtlas);
    Engine::App().Input().TextRefused.Add(
        this, [] { UIService::ShowToastNotification(LocalizeService::GetLocalizedString("input_refused")); });
}

void UIController::OnDisable() {
    Engine::App().Assets().AtlasRequested.Remove(this);
    Engine::App().Input().TextRefused.Remove(this);
}

// The tag "icons" loads "spriteatlas-icons". The callback runs before this returns.
void UIController::RequestAtlas(const std::string& tag,
                                const std::function<void(Engine::Ref<Engine::Atlas>)>& callback) {
    const auto atlas = LoadResourceService::LoadAsset<Engine::Atlas>("spriteatlas-" + tag);
    if (callback) {
        callback(atlas);
    }
}

}  // namespace UI
