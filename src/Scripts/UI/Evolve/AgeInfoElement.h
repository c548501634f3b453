#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI {

/// The emblem and the name of one age.
class AgeInfoElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitData(int ageId);

private:
    Engine::Ref<Engine::Image> ageIcon;
    Engine::Ref<Engine::Text> ageNameTxt;
};

}  // namespace UI
