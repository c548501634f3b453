/*
 * Places trigger boxes on a line and checks what the sensor at 0 reports in each frame, as a sign
 * followed by the other object's name.
 */
#include "Engine/Scene/TriggerBox.h"

#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

namespace {

using namespace Engine;

class TriggerBoxTest : public Testing::StageTest {
protected:
    void SetUp() override {
        Boot();
        sensor = Place("sensor", 0).GetComponent<TriggerBox>();
        sensor->OnEnter.Add(sensor, [this](SceneObject& other) { _heard += "+" + other.Name; });
        sensor->OnStay.Add(sensor, [this](SceneObject& other) { _heard += "=" + other.Name; });
        sensor->OnExit.Add(sensor, [this](SceneObject& other) { _heard += "-" + other.Name; });
    }

    static SceneObject& Place(const char* name, float x) {
        SceneObject& object = App().Scene().Create(name);
        object.Position.x = x;
        object.AddComponent<TriggerBox>();
        return object;
    }

    std::string Step() {
        stage->RunFrames(1);
        return std::exchange(_heard, "");
    }

    TriggerBox* sensor = nullptr;

private:
    std::string _heard;
};

TEST_F(TriggerBoxTest, ReportsEnteringStayingAndLeaving) {
    SceneObject& a = Place("a", 0.9f);
    SceneObject& b = Place("b", 1.5f);
    EXPECT_EQ(Step(), "+a");
    b.Scale = {-3, 1};
    // b is reached from 1.5 only now that it is three times as wide; the negative scale counts by
    // its size.
    EXPECT_EQ(Step(), "=a+b");
    a.SetActive(false);
    b.Destroy();
    // Switching a off is reported as leaving, while b still counts until this frame ends; the next
    // frame says nothing of its destruction.
    EXPECT_EQ(Step(), "=b-a");
    EXPECT_EQ(Step(), "");
}

TEST_F(TriggerBoxTest, ABoxThatIsSwitchedOffByItsFirstHitReportsNoSecond) {
    Place("a", 0);
    Place("b", 0);
    sensor->OnEnter.Add(sensor, [this](SceneObject&) { sensor->Node().SetActive(false); });
    EXPECT_EQ(Step(), "+a");
    sensor->Node().SetActive(true);
    // Being switched off made the sensor forget a without reporting an exit, so a enters anew.
    EXPECT_EQ(Step(), "+a");
}

}  // namespace
