#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/TransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"

#include <memory>
#include <string>

namespace Orvane {

class AssetLoaderObject;
class IAssetLoader;

/// The choices that hold for the whole UI: default animations, the asset loader, pooling, touches during transitions
/// and modal backdrops. It stands on the root of a template, which the launcher names.
class WayfarerSettings final : public Engine::Component {
public:
    /// A new animation for each read: a copy of the slot's, or the built-in one when the slot is empty.
    using Animation = std::shared_ptr<ITransitionAnimation>;

    /// Throws until a launcher has set them.
    static WayfarerSettings& DefaultSettings();
    static void SetDefaultSettings(Engine::Ref<WayfarerSettings> settings);

    void Bind(Engine::Fields& fields) override;

    Animation SheetEnterAnimation() const;
    Animation SheetExitAnimation() const;
    Animation ScreenPushEnterAnimation() const;
    Animation ScreenPushExitAnimation() const;
    Animation ScreenPopEnterAnimation() const;
    Animation ScreenPopExitAnimation() const;
    Animation ModalEnterAnimation() const;
    Animation ModalExitAnimation() const;
    Animation ModalBackdropEnterAnimation() const;
    Animation ModalBackdropExitAnimation() const;
    Animation ActivityEnterAnimation() const;
    Animation ActivityExitAnimation() const;

    Animation GetDefaultScreenTransitionAnimation(bool push, bool enter) const;
    Animation GetDefaultModalTransitionAnimation(bool enter) const;
    Animation GetDefaultModalBackdropTransitionAnimation(bool enter) const;
    Animation GetDefaultSheetTransitionAnimation(bool enter) const;
    Animation GetDefaultActivityTransitionAnimation(bool enter) const;

    /// Loads from assets/builtin unless the template names another loader.
    Link<IAssetLoader> AssetLoader();
    /// `preferred`, or the settings' own path when that is blank, or "DefaultModalBackdrop" when both are.
    std::string ModalBackdropResourcePath(const std::string& preferred = {}) const;
    bool EnablePooling() const { return _enablePooling; }
    bool EnableInteractionInTransition() const { return _enableInteractionInTransition; }
    bool DisableModalBackdrop() const { return _disableModalBackdrop; }

private:
    using Slot = Engine::Ref<TransitionAnimationObject>;

    Slot _sheetEnterAnimation;
    Slot _sheetExitAnimation;
    Slot _screenPushEnterAnimation;
    Slot _screenPushExitAnimation;
    Slot _screenPopEnterAnimation;
    Slot _screenPopExitAnimation;
    Slot _modalEnterAnimation;
    Slot _modalExitAnimation;
    Slot _modalBackdropEnterAnimation;
    Slot _modalBackdropExitAnimation;
    Slot _activityEnterAnimation;
    Slot _activityExitAnimation;
    Engine::Ref<AssetLoaderObject> _assetLoader;
    bool _enablePooling = false;
    bool _enableInteractionInTransition = false;
    bool _disableModalBackdrop = false;
    std::string _modalBackdropResourcePath;
    std::shared_ptr<IAssetLoader> _defaultAssetLoader;
};

}  // namespace Orvane
