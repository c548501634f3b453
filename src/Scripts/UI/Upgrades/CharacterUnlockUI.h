#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI {

class ButtonCost;

/// The card of one soldier of the current age on the upgrades screen, with its price until it has been bought.
class CharacterUnlockUI final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitData();
    void OnClickUnlock();
    void LoadCharacterIcon(int characterId);

    /// The slot within the age, from 1 to 3.
    int CharacterSmallId() const { return characterSmallId; }
    Engine::SceneObject& ButtonPosition() const;

private:
    void OnCreate() override;
    int CharacterId() const;

    int characterSmallId = 1;
    Engine::Ref<Engine::SceneObject> unlockedObj;
    /// The badge of the slot's role: melee, ranged or heavy.
    Engine::Ref<Engine::Image> characterNameImg;
    Engine::Ref<Engine::Text> characterNameTxt;
    Engine::Ref<Engine::Image> characterIcon;
    Engine::Ref<ButtonCost> unlockBtn;
};

}  // namespace UI
