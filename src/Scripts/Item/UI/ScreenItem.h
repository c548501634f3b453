#pragma once

#include "Scripts/Collectible/UI/SummonScreen.h"

namespace Item {

/// The screen on which items are summoned and looked at. A tap on one opens its dialog.
class ScreenItem final : public Collectible::SummonScreen {
public:
    ScreenItem();

private:
    Collectible::CollectibleService& Service() const override;
    void OnElementClick(int itemId) override;
};

}  // namespace Item
