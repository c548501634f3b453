/*
 * Exercises three asset loaders against small XML files that the fixture writes before each test.
 * A load returns a handle that carries status, result, exception and id. A blocking load is
 * finished on return, an async load of AddressableAssetLoader needs a frame to run, and a
 * preloaded asset is there at once. Handles are given back by id through the loader that made
 * them.
 */
#include "Engine/Assets/AssetStore.h"
#include "Scripts/Orvane/Runtime/Components.h"
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoaderObject.h"
#include "Support/StageTest.h"

namespace Orvane {
namespace {

using Engine::SceneObject;

class AssetLoaderTest : public Testing::StageTest {
protected:
    void SetUp() override {
        assets.Write("probe_view.xml", "<Object/>");
        // Found under the key "probe/inner": neither the builtin folder nor the extension is part
        // of the key.
        assets.Write("builtin/probe/inner.xml", "<Object/>");
        // The first two entries compete for the key probe_view: the first names no key and goes by
        // the name of its asset, the second spells the key out for a different asset.
        assets.Write("probe_loader.xml", R"(<Object><PreloadedAssetLoaderObject>
            <preloadedObjects asset="@probe_view"/>
            <preloadedObjects keySource="InputField" key="probe_view" asset="."/>
            <preloadedObjects keySource="InputField" key="alias" asset="@probe_view"/>
          </PreloadedAssetLoaderObject></Object>)");
        Boot();
        RegisterComponents(Engine::App().Components());
    }
};

TEST_F(AssetLoaderTest, EachLoadByKeyIsFinishedAndReleasedByItself) {
    AddressableAssetLoader loader;
    const auto blocking = loader.Load<SceneObject>("probe_view");
    const auto later = loader.LoadAsync<SceneObject>("probe_view");
    const auto missing = loader.LoadAsync<SceneObject>("absent");
    EXPECT_EQ(blocking->Status(), AssetLoadStatus::Success);
    // The blocking call has loaded this asset already, yet the async handle shows no progress
    // until a frame runs.
    EXPECT_EQ(later->PercentComplete(), 0);
    stage->RunFrames(1);
    EXPECT_EQ(later->Task().Result(), blocking->Result());
    EXPECT_EQ(missing->Status(), AssetLoadStatus::Failed);
    EXPECT_FALSE(missing->Task().Result());

    // The first release succeeds, the second finds nothing under id 1 and logs the error, and the
    // third is silenced by the flag.
    loader.Release(later->Id());
    loader.Release(later->Id());
    loader.SuppressErrorLogOnRelease = true;
    loader.Release(later->Id());
    // Three loads less one release: the failed load still counts as open until it is released.
    EXPECT_EQ(Engine::App().Assets().OpenRequests(), 2);
    EXPECT_THAT(TakeLog(Engine::LogLevel::error),
                testing::ElementsAre("There is no asset that has been requested for release (Handle.Id: 1)."));
}

TEST_F(AssetLoaderTest, BuiltInAssetsAreFoundByPathAndType) {
    ResourcesAssetLoader loader;
    EXPECT_TRUE(loader.Load<SceneObject>("probe/inner")->Result());
    EXPECT_EQ(Engine::Describe(loader.Load<SceneObject>("probe_view")->OperationException()),
              "Requested asset（Key: probe_view）was not found.");
    // A wrong type throws from the blocking load, whereas a missing key is kept in the handle; the
    // async load keeps the wrong type in its handle too.
    EXPECT_THROW(loader.Load<Engine::TextAsset>("probe/inner"), Engine::ContentError);
    const auto wrongType = loader.LoadAsync<Engine::TextAsset>("probe/inner");
    stage->RunFrames(1);
    EXPECT_EQ(wrongType->Status(), AssetLoadStatus::Failed);
}

TEST_F(AssetLoaderTest, PreloadedAssetsComeAtOnceAndTheFirstOfAKeyWins) {
    auto& loader = *Engine::App().Assets().Require<SceneObject>("probe_loader").GetComponent<AssetLoaderObject>();
    SceneObject& view = Engine::App().Assets().Require<SceneObject>("probe_view");
    // No frame is run in this test, so the results must be there when LoadAsync returns.
    EXPECT_EQ(loader.LoadAsync<SceneObject>("probe_view")->Result(), &view);
    EXPECT_EQ(loader.LoadAsync<SceneObject>("alias")->Result(), &view);
    EXPECT_EQ(loader.LoadAsync<SceneObject>("absent")->Status(), AssetLoadStatus::Failed);
}

}  // namespace
}  // namespace Orvane
