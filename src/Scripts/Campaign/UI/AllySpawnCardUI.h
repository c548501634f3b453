#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace UI {
class TutorialHand;
}

namespace Campaign {

/// The card by which the player spends food on one of the age's units. It fills up towards the cost, and a tap on a
/// full one calls the unit with ally_call_spawn_character.
class AllySpawnCardUI final : public Engine::Component {
public:
    /// Takes the cost out of the player's food.
    using PayFood = std::function<void(int foodNeed)>;

    void Bind(Engine::Fields& fields) override;

    /// The card of a unit that has not been bought hides itself, unless `ignoreOwned`.
    void InitData(int ageId, PayFood onCallSpawn, bool ignoreOwned = false);
    void InitData(int timeline, int age, PayFood onCallSpawn);
    /// `foodHave` includes the part of the next food that has grown so far.
    void FoodUpdate(float foodHave);
    void OnClickClaim();
    void LoadCharacterIcon(int fullCharacterId);

private:
    void OnCreate() override;

    /// The unit's slot within an age.
    int characterId = 0;
    Engine::Ref<Engine::Text> foodRequireTxt;
    Engine::Ref<Engine::Button> claimBtn;
    Engine::Ref<Engine::SceneObject> fillObj;
    Engine::Ref<Engine::Image> fillImg;
    Engine::Ref<Engine::SceneObject> notEnoughFood;
    Engine::Ref<Engine::Image> characterIcon;
    Engine::Ref<Engine::Image> characterIconName;
    Engine::Ref<UI::TutorialHand> handTut;

    int _foodNeed = 1;
    float _foodHave = 0;
    PayFood _onCallSpawn;
    bool _canShowHandTut = false;
};

}  // namespace Campaign
