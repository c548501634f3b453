#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dungeon {

/// Tells how a dungeon battle ended, and leads back to the main menu. It pays nothing itself. Its arguments are whether
/// the battle was won and, if the win paid something, that ResourceItem.
class ModalDungeonResult : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) final;
    Engine::Task<> Initialize(Orvane::Args args) final;

private:
    void OnCreate() final;
    void OnClickClose();

    Engine::Ref<Engine::SceneObject> titleWin;
    Engine::Ref<Engine::SceneObject> titleLose;
    Engine::Ref<Engine::SceneObject> rewardObj;
    /// Stands where the reward would, after a loss.
    Engine::Ref<Engine::SceneObject> comfortObj;
    Engine::Ref<Engine::Text> gemEarnTxt;
    Engine::Ref<Engine::Button> closeBtn;
};

class ModalGemDungeonResult final : public ModalDungeonResult {};

class ModalBossDungeonResult final : public ModalDungeonResult {};

}  // namespace Dungeon
