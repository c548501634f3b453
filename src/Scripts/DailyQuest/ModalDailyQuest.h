#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"
#include "Scripts/UI/ElementList.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace TimeManager {
class TimeRemainUI;
}

namespace DailyQuest {

class DailyQuestElement;

/// Lists the day's quests, those that can be claimed first, under the time until the next ones come.
class ModalDailyQuest final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;
    void DidPushEnter(Orvane::Args args) override;

private:
    void OnCreate() override;
    void ReloadData();
    void HideAllElements();
    DailyQuestElement& GetElement();

    Engine::Ref<TimeManager::TimeRemainUI> newDayTimeCount;
    Engine::Ref<DailyQuestElement> questSample;
    Engine::Ref<Engine::SceneObject> questParent;
    Engine::Ref<Engine::ScrollView> scroll;
    Engine::Ref<Engine::Button> closeBtn;

    UI::ElementList<DailyQuestElement> _allElements;
};

}  // namespace DailyQuest
