/*
 * Registers the engine's component types by passing them as template arguments, with the headers
 * that declare them included above the function. A new engine component needs its name in one of
 * these calls to be registered here; they are grouped by kind, from general components through
 * drawing to interface controls and layouts.
 */
#include "Engine/Components.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/TriggerBox.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Tween/Wobble.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Toggle.h"

namespace Engine {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource, TriggerBox, Wobble>();
    registry.Add<SpriteRenderer, SortingGroup, SkeletonAnimation, SkeletonGraphic>();
    registry.Add<Canvas, CanvasGroup, RectMask, Image, Text>();
    registry.Add<Button, Toggle, TextInput, Dropdown, ScrollView>();
    registry.Add<RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace Engine
