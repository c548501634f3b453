/*
 * Pins down the delivery rules of the message bus: order, payload types, changes made while a
 * publish is running, exceptions and the end of subscriptions. Most handlers append one letter to
 * a shared string, so the string shows both who was called and in which order. Publish returns
 * that string and clears it, which makes each publish readable on its own.
 */
#include "Engine/Scene/Scene.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Support/StageTest.h"

namespace {

using MessageExtension::Pub;
using MessageExtension::Sub;
using namespace MessagePubSub;

constexpr MessageId KEY = MessageId::time_scale_change;

class MessageBus : public Testing::StageTest {
protected:
    void SetUp() override { Boot(); }

    auto Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    /// The letters of the handlers that one publish reaches.
    std::string Publish() {
        Pub(KEY);
        return std::exchange(heard, {});
    }

    std::string heard;
};

struct FoodCounter : Engine::Component {
    void OnFood(int food) { Total += food; }
    int Total = 0;
};

TEST_F(MessageBus, HandlersRunByPriorityThenInOrderOfSubscription) {
    Sub(KEY, Note('b'));
    Sub(KEY, Note('d'), MessagePriority::LOWEST);
    Sub(KEY, Note('a'), MessagePriority::HIGHEST);
    Sub(KEY, Note('c'));
    // The key has the same number but belongs to another enum, so it is a different key and x is
    // never heard.
    Sub(static_cast<TutorialMessageId>(KEY), Note('x'));
    EXPECT_EQ(Publish(), "abcd");
}

TEST_F(MessageBus, PayloadsArriveTypedAndAWrongTypeIsAnError) {
    Sub(MessageId::watch_ads_succeed, [&](const std::string& placement) { heard = placement; });
    Pub(MessageId::watch_ads_succeed, "shop");
    EXPECT_EQ(heard, "shop");
    // The subscriber takes a string, so an int under the same key throws instead of being dropped
    // silently.
    EXPECT_THROW(Pub(MessageId::watch_ads_succeed, 3), std::logic_error);

    bool empty = false;
    Sub(KEY, [&](const Message& message) { empty = message.Is<EmptyMessage>(); });
    Pub(KEY);
    EXPECT_TRUE(empty);
}

TEST_F(MessageBus, ChangesDuringAPublishTakeEffectFromTheNextPriority) {
    ISub first;
    ISub second;
    // During the first publish this handler removes itself and the second one, so x stays silent.
    // The new handler e has a priority that has already passed, and s has the one now running, so
    // both miss this round. Only l, at a later priority, joins behind k: "kl". The second publish
    // reaches all four: "eskl".
    first = Sub(KEY, [&] {
        first.Dispose();
        second.Dispose();
        Sub(KEY, Note('e'), MessagePriority::HIGH);
        Sub(KEY, Note('s'));
        Sub(KEY, Note('l'), MessagePriority::LOW);
    });
    second = Sub(KEY, Note('x'));
    Sub(KEY, Note('k'), MessagePriority::LOW);
    EXPECT_EQ(Publish(), "kl");
    EXPECT_EQ(Publish(), "eskl");
}

TEST_F(MessageBus, AHandlerMayPublishItsOwnKeyAfterDisposingItself) {
    ISub once;
    once = Sub(KEY, [&] {
        // Disposing first is what stops the recursion. The inner publish reaches only b, then this
        // handler adds a, then the outer publish goes on to b: "bab".
        once.Dispose();
        Pub(KEY);
        heard += 'a';
    });
    Sub(KEY, Note('b'), MessagePriority::LOW);
    EXPECT_EQ(Publish(), "bab");
}

TEST_F(MessageBus, AnExceptionEndsOnlyThatPublish) {
    bool fail = true;
    Sub(KEY, [&] {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("broken");
        }
    });
    Sub(KEY, Note('a'));
    EXPECT_THROW(Pub(KEY), std::runtime_error);
    // The result is a single a: the failed publish never got to the second handler, and the bus
    // still works afterwards.
    EXPECT_EQ(Publish(), "a");
}

TEST_F(MessageBus, DisposingEndsOneSubscriptionAndDisposingTheBusAll) {
    const ISub first = Sub(KEY, Note('a'));
    Sub(KEY, Note('a'));
    first.Dispose();
    // Disposing twice has no further effect; in particular it doesn't take away the other
    // subscription, which has an equal handler and the same priority.
    first.Dispose();
    EXPECT_EQ(Publish(), "a");
    Singleton::Of<MessageService>().Dispose();
    EXPECT_EQ(Publish(), "");
}

TEST_F(MessageBus, AComponentListensWhileInactiveAndUntilDestroyed) {
    auto& counter = Engine::App().Scene().Create("counter").AddComponent<FoodCounter>();
    Sub(&counter, MessageId::food_collected, &FoodCounter::OnFood);
    Sub(&counter, KEY, Note('a'));
    // An inactive node still gets messages. Only its destruction, completed here by running a
    // frame, ends the subscriptions tied to its component.
    counter.Node().SetActive(false);
    Pub(MessageId::food_collected, 3);
    EXPECT_EQ(counter.Total, 3);

    counter.Node().Destroy();
    Engine::App().RunFrame(0);
    EXPECT_EQ(Publish(), "");
}

}  // namespace
