/*
 * Holds the choices for the whole UI and fills gaps in them with built-in values. Bind ties the
 * fields to their names, the animation getters pass their slot through CopyOr, and the GetDefault
 * functions pick a getter by flags. One settings object serves as the default and is kept in a
 * slot of the application, so SetDefaultSettings has to run before DefaultSettings is read. The
 * asset loader and the backdrop path have fallbacks too, but the built-in loader is made once and
 * then shared.
 */
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Shared/SimpleTransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoaderObject.h"

namespace Orvane {
namespace {

using Animation = WayfarerSettings::Animation;

// An entering view starts from the `before` values and a leaving one ends at the `after` values.
// Only that end is given here, the other is left to the parameters' defaults: GROW starts at scale
// 0.3 and alpha 0, and SHRINK ends there.
constexpr SimpleTransitionParams FADE_IN{.easeType = EaseType::Linear, .beforeAlpha = 0.0f};
constexpr SimpleTransitionParams FADE_OUT{.easeType = EaseType::Linear, .afterAlpha = 0.0f};
constexpr SimpleTransitionParams GROW{.beforeScale = Engine::Vec2{0.3f}, .beforeAlpha = 0.0f};
constexpr SimpleTransitionParams SHRINK{.afterScale = Engine::Vec2{0.3f}, .afterAlpha = 0.0f};

// A type of its own for this one reference, since the application finds its instances by type.
// Both static functions must ask for the same type to reach the same slot.
struct DefaultSlot {
    Engine::Ref<WayfarerSettings> Settings;
};

// A filled slot wins as a whole: none of the fallback's values are merged into the clone.
Animation CopyOr(const Engine::Ref<TransitionAnimationObject>& slot, const SimpleTransitionParams& fallback) {
    return slot ? slot->Clone() : SimpleTransitionAnimationObject::CreateInstance(fallback);
}

// Empty text counts as blank too, because the search then finds nothing. For " a" it stops at
// index 1, so that text is not blank.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

WayfarerSettings& WayfarerSettings::DefaultSettings() {
    const auto& settings = Engine::App().Instance<DefaultSlot>().Settings;
    if (!settings) {
        throw Engine::DeadReference(
            "WayfarerSettings.DefaultSettings is null. Its value must be set before the Wayfarer is used.");
    }
    return *settings;
}

// An empty reference makes DefaultSettings throw again. References that DefaultSettings gave out
// earlier still name the former object.
void WayfarerSettings::SetDefaultSettings(Engine::Ref<WayfarerSettings> settings) {
    Engine::App().Instance<DefaultSlot>().Settings = std::move(settings);
}

// References go through AddOptional because an empty one has a meaning here: CopyOr and
// AssetLoader then supply the built-in choice.
void WayfarerSettings::Bind(Engine::Fields& fields) {
    fields.AddOptional("sheetEnterAnimation", _sheetEnterAnimation);
    fields.AddOptional("sheetExitAnimation", _sheetExitAnimation);
    fields.AddOptional("screenPushEnterAnimation", _screenPushEnterAnimation);
    fields.AddOptional("screenPushExitAnimation", _screenPushExitAnimation);
    fields.AddOptional("screenPopEnterAnimation", _screenPopEnterAnimation);
    fields.AddOptional("screenPopExitAnimation", _screenPopExitAnimation);
    fields.AddOptional("modalEnterAnimation", _modalEnterAnimation);
    fields.AddOptional("modalExitAnimation", _modalExitAnimation);
    fields.AddOptional("modalBackdropEnterAnimation", _modalBackdropEnterAnimation);
    fields.AddOptional("modalBackdropExitAnimation", _modalBackdropExitAnimation);
    fields.AddOptional("activityEnterAnimation", _activityEnterAnimation);
    fields.AddOptional("activityExitAnimation", _activityExitAnimation);
    fields.AddOptional("assetLoader", _assetLoader);
    fields.Add("enablePooling", _enablePooling);
    fields.Add("enableInteractionInTransition", _enableInteractionInTransition);
    fields.Add("disableModalBackdrop", _disableModalBackdrop);
    fields.Add("modalBackdropResourcePath", _modalBackdropResourcePath);
}

Animation WayfarerSettings::SheetEnterAnimation() const {
    return CopyOr(_sheetEnterAnimation, FADE_IN);
}

Animation WayfarerSettings::SheetExitAnimation() const {
    return CopyOr(_sheetExitAnimation, FADE_OUT);
}

// By default a push travels leftwards: the new screen comes from the right and the old one leaves
// to the left. The pop defaults mirror this.
Animation WayfarerSettings::ScreenPushEnterAnimation() const {
    return CopyOr(_screenPushEnterAnimation, {.beforeAlignment = SheetAlignment::Right});
}

Animation WayfarerSettings::ScreenPushExitAnimation() const {
    return CopyOr(_screenPushExitAnimation, {.afterAlignment = SheetAlignment::Left});
}

Animation WayfarerSettings::ScreenPopEnterAnimation() const {
    return CopyOr(_screenPopEnterAnimation, {.beforeAlignment = SheetAlignment::Left});
}

Animation WayfarerSettings::ScreenPopExitAnimation() const {
    return CopyOr(_screenPopExitAnimation, {.afterAlignment = SheetAlignment::Right});
}

Animation WayfarerSettings::ModalEnterAnimation() const {
    return CopyOr(_modalEnterAnimation, GROW);
}

Animation WayfarerSettings::ModalExitAnimation() const {
    return CopyOr(_modalExitAnimation, SHRINK);
}

Animation WayfarerSettings::ModalBackdropEnterAnimation() const {
    return CopyOr(_modalBackdropEnterAnimation, FADE_IN);
}

Animation WayfarerSettings::ModalBackdropExitAnimation() const {
    return CopyOr(_modalBackdropExitAnimation, FADE_OUT);
}

Animation WayfarerSettings::ActivityEnterAnimation() const {
    return CopyOr(_activityEnterAnimation, GROW);
}

Animation WayfarerSettings::ActivityExitAnimation() const {
    return CopyOr(_activityExitAnimation, SHRINK);
}

// `push` picks the pair and `enter` the side. For push = false and enter = true the result is
// ScreenPopEnterAnimation, whose default comes from the left.
Animation WayfarerSettings::GetDefaultScreenTransitionAnimation(bool push, bool enter) const {
    if (push) {
        return enter ? ScreenPushEnterAnimation() : ScreenPushExitAnimation();
    }
    return enter ? ScreenPopEnterAnimation() : ScreenPopExitAnimation();
}

Animation WayfarerSettings::GetDefaultModalTransitionAnimation(bool enter) const {
    return enter ? ModalEnterAnimation() : ModalExitAnimation();
}

Animation WayfarerSettings::GetDefaultModalBackdropTransitionAnimation(bool enter) const {
    return enter ? ModalBackdropEnterAnimation() : ModalBackdropExitAnimation();
}

Animation WayfarerSettings::GetDefaultSheetTransitionAnimation(bool enter) const {
    return enter ? SheetEnterAnimation() : SheetExitAnimation();
}

Animation WayfarerSettings::GetDefaultActivityTransitionAnimation(bool enter) const {
    return enter ? ActivityEnterAnimation() : ActivityExitAnimation();
}

// Not const, because the first fallback stores the built-in loader. The settings' own loader is
// looked at first on each call, so it wins even after the built-in one has been made.
Link<IAssetLoader> WayfarerSettings::AssetLoader() {
    if (_assetLoader) {
        return *_assetLoader;
    }
    if (!_defaultAssetLoader) {
        _defaultAssetLoader = std::make_shared<ResourcesAssetLoaderObject>();
    }
    return _defaultAssetLoader;
}

// The blank test only chooses between the paths, and the chosen text is returned untrimmed: " Fog
// " keeps both spaces, while "  " moves on to the settings' path.
std::string WayfarerSettings::ModalBackdropResourcePath(const std::string& preferred) const {
    if (!IsBlank(preferred)) {
        return preferred;
    }
    return IsBlank(_modalBackdropResourcePath) ? "DefaultModalBackdrop" : _modalBackdropResourcePath;
}

}  // namespace Orvane
