#include "Scripts/UI/TutorialHand.h"

#include "Engine/Scene/Fields.h"

namespace UI {

void TutorialHand::Bind(Engine::Fields& fields) {
    fields.Add("leftDown", leftDown);
    fields.Add("rightDown", rightDown);
    fields.Add("leftUp", leftUp);
    fields.Add("rightUp", rightUp);
}

void TutorialHand::InitData(TutorialHandDirection direction) {
    using enum TutorialHandDirection;
    leftDown->SetActive(direction != right_down && direction != left_up && direction != right_up);
    rightDown->SetActive(direction == right_down);
    leftUp->SetActive(direction == left_up);
    rightUp->SetActive(direction == right_up);
}

void TutorialHand::PointAt(const Engine::SceneObject& target, TutorialHandDirection direction) {
    // In a view that has only just been made, the target is not in its place yet.
    Node().Parent()->RebuildLayout();
    InitData(direction);
    Node().SetActive(true);
    Node().SetWorldPosition(target.WorldPosition());
}

void TutorialHand::Hide() {
    std::exchange(_pending, {}).Cancel();
    Node().SetActive(false);
}

}  // namespace UI
