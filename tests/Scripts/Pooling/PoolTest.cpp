/*
 * Checks the pool service that lends out scene objects by key or by template and takes them back
 * for reuse. Spawn activates an object and DeSpawn deactivates and stores it; releasing the pools,
 * destroying an idle object from outside and the timed HideMe component all cut into that cycle. A
 * frame is run wherever a destruction has to take effect.
 */
#include "Engine/Assets/AssetStore.h"
#include "Scripts/Pooling/PoolService.h"
#include "Support/GameTest.h"
#include "common/SingleBehaviour.h"

namespace {

class PoolTest : public Testing::GameTest {
protected:
    void SetUp() override {
        assets.Write("test_stone.xml", "<Object/>");
        assets.Write("test_puff.xml", R"(<Object><HideMe lifeTime="1"/></Object>)");
        Boot();
    }

    static Pooling::PoolService& Pools() { return SingleBehaviour::Of<Pooling::PoolService>(); }
};

TEST_F(PoolTest, WhatIsGivenBackIsLentOutAgainOnce) {
    const auto prefab = Engine::App().Assets().Load<Engine::SceneObject>("test_stone");
    const auto byKey = Pools().Spawn("test_stone");
    const auto byTemplate = Pools().Spawn(prefab);
    Pools().DeSpawn(byKey);
    // Giving the same object back twice must store it once; otherwise two later callers would get
    // the same object.
    Pools().DeSpawn(byKey);
    Pools().DeSpawn(byTemplate);
    EXPECT_FALSE(byKey->IsActiveSelf());

    EXPECT_EQ(Pools().Spawn("test_stone"), byKey);
    EXPECT_TRUE(byKey->IsActiveSelf());
    // The copy made from the template is idle at this point but is not used: keys and templates
    // have separate pools, even for the same asset.
    EXPECT_NE(Pools().Spawn("test_stone"), byKey);
    EXPECT_EQ(Pools().Spawn(prefab), byTemplate);
    EXPECT_FALSE(Pools().Spawn("test_absent"));
}

TEST_F(PoolTest, ReleasingDestroysTheIdleAndOrphansTheRest) {
    const auto idle = Pools().Spawn("test_stone");
    const auto lent = Pools().Spawn("test_stone");
    Pools().DeSpawn(idle);
    Pools().ReleaseAll();
    // Its pool is gone, so the object is switched off but not stored, and a later Spawn makes
    // another.
    Pools().DeSpawn(lent);
    stage->RunFrames(1);

    EXPECT_FALSE(idle);
    EXPECT_FALSE(lent->IsActiveSelf());
    EXPECT_NE(Pools().Spawn("test_stone"), lent);
}

TEST_F(PoolTest, AnIdleCopyThatWasDestroyedIsNotLentOut) {
    const auto stone = Pools().Spawn("test_stone");
    Pools().DeSpawn(stone);
    stone->Destroy();
    stage->RunFrames(1);
    EXPECT_TRUE(Pools().Spawn("test_stone"));
}

TEST_F(PoolTest, HideMeCountsItsWholeLifeEachTimeItIsEnabled) {
    const auto puff = Pools().Spawn("test_puff");
    stage->Wait(0.8);
    // 1.6 seconds pass in total but just 0.8 since the object was enabled again. A timer left from
    // the first start would have hidden it at 1.0; the new one ends within the next 0.3.
    puff->SetActive(false);
    puff->SetActive(true);
    stage->Wait(0.8);
    EXPECT_TRUE(puff->IsActiveSelf());
    stage->Wait(0.3);
    // Getting the same object shows that HideMe gave it back to the pool and did not merely hide
    // it.
    EXPECT_EQ(Pools().Spawn("test_puff"), puff);
}

}  // namespace
