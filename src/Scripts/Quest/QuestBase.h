#pragma once

#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Quest/QuestData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quest {

class PlayerQuest;

/// The live logic of one quest: it listens for one kind of game event, advances its record and announces every change.
/// QuestHelper makes it, and the record owns it.
class QuestBase : public Engine::Object, public std::enable_shared_from_this<QuestBase> {
public:
    /// Stops listening.
    virtual void Dispose();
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
    virtual void RegisterEvents() = 0;
    virtual void TriggerAfterInitData() = 0;

    bool IsDoing() const;
    std::string ProgressText(bool showProgress) const;

    /// Subscribes until Dispose. `handler` takes the key's Payload, or nothing when none is named.
    template <class... Payload, class Handler>
    void Listen(MessagePubSub::MessageId key, Handler handler) {
        subscriptions.push_back(MessageExtension::Sub(this, key, [this, handler](const Payload&... payload) {
            // Whoever hears of the progress may replace the quest.
            const auto self = shared_from_this();
            handler(payload...);
        }));
    }

    Quest::QuestData QuestData;

private:
    Quest::PlayerQuest* PlayerQuest = nullptr;
    MessagePubSub::QuestMessageId QuestUpdateMessageId{};
    std::vector<MessagePubSub::ISub> subscriptions;
};

}  // namespace Quest
