#pragma once

#include "Scripts/MessagePubSub/Listener.h"
#include "Scripts/Quest/QuestData.h"

#include <string>

namespace Quest {

class PlayerQuest;

/// The live logic of one quest: it listens for one kind of game event, advances its record and announces every change.
/// QuestHelper makes it, and the record owns it.
class QuestBase : public MessagePubSub::Listener {
public:
    virtual Quest::QuestType QuestType() const = 0;
    /// Starts listening, then counts what the player has already done where the kind looks back.
    virtual void InitData(Quest::PlayerQuest& playerQuest, const Quest::QuestData& questData,
                          MessagePubSub::QuestMessageId questUpdateMessage);
    /// The localized text, with "3/10" or, without the progress, just "10".
    virtual std::string GetDescription(bool showProgress = true) const;
    virtual std::string LocalizeKey() const;

    /// Adds to the progress, up to the target.
    void UpdateProgress(int numberAdd = 1);
    /// Sets the progress, even beyond the target. Either operation announces the quest, also when nothing changed.
    void UpdateProgressCustom(int number);

protected:
    bool IsDoing() const;
    std::string ProgressText(bool showProgress) const;

    Quest::QuestData QuestData;

private:
    Quest::PlayerQuest* PlayerQuest = nullptr;
    MessagePubSub::QuestMessageId QuestUpdateMessageId{};
};

}  // namespace Quest
