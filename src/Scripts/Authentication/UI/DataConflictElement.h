#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Resource {
class BigNumber;
}

namespace Authentication {

/// One side of the data-conflict dialog: enough of a saved game for the player to recognise it.
class DataConflictElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const Resource::BigNumber& gem, int ageId, int questId, bool haveSaveTime,
                  Engine::DateTime lastTimeSave);

private:
    Engine::Ref<Engine::Text> gemTxt;
    Engine::Ref<Engine::Text> ageTxt;
    Engine::Ref<Engine::Text> questIdTxt;
    Engine::Ref<Engine::Text> lastTimeSaveTxt;
    Engine::Ref<Engine::Image> ageIcon;
};

}  // namespace Authentication
