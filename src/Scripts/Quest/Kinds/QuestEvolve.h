#pragma once

#include "Scripts/Quest/QuestBase.h"

namespace Quest {

/// Asks for an age. Its progress stays 0 until the player is in that age or a later one.
class QuestEvolve final : public QuestBase {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::evolve; }
    /// Names the age, never a count.
    std::string GetDescription(bool showProgress = true) const override;

private:
    void RegisterEvents() override;
    void TriggerAfterInitData() override;
    void CheckAge();
};

}  // namespace Quest
