/*
 * Runs the game's own asset files through the real asset store, one test for each kind of file.
 * The shared helper boots the app, picks the files by extension, loads each by its key and hands
 * the object to the test's callback. Templates need only load, sounds must have a length, and
 * drawings must leave at least one pixel that is not zero.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Atlas.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;

class GameAssetsTest : public Testing::GameTest {
protected:
    /// Reads every file of one kind and hands it to `check`, reporting each fault rather than only the first.
    void ForEach(const char* extension, const std::function<void(Object&)>& check) {
        Boot();
        int count = 0;
        for (const auto& [key, file] : App().Assets().Files()) {
            if (file.extension() == extension) {
                SCOPED_TRACE(key);
                EXPECT_NO_THROW(check(App().Assets().Require<Object>(key)));
                ++count;
            }
        }
        // An extension that matches no file would otherwise pass without checking anything.
        EXPECT_GT(count, 0);
    }
};

TEST_F(GameAssetsTest, EveryTemplateReads) {
    ForEach(".xml", [](Object&) {});
}

TEST_F(GameAssetsTest, EverySoundLasts) {
    ForEach(".ogg", [](Object& clip) { EXPECT_GT(dynamic_cast<AudioClip&>(clip).Length(), 0); });
}

TEST_F(GameAssetsTest, EverySpriteAndEveryPartOfAFigureDrawsSomething) {
    const auto shows = [](const Picture& picture) {
        const Bitmap bitmap = App().Rasterizer().RenderPicture(picture.Svg, 32, 32);
        return std::ranges::any_of(bitmap.Pixels, [](std::uint32_t pixel) { return pixel != 0; });
    };
    ForEach(".svg", [&](Object& art) {
        // The pointer cast gives null for art that is no atlas; the reference cast further down
        // throws for art that is no skeleton either, and ForEach reports that under the file's
        // key.
        if (const auto* atlas = dynamic_cast<Atlas*>(&art)) {
            for (const auto& [name, sprite] : atlas->Sprites()) {
                EXPECT_TRUE(shows(sprite.Picture)) << name;
            }
            return;
        }
        const auto& figure = dynamic_cast<SkeletonData&>(art);
        for (const auto& part : figure.Parts) {
            EXPECT_TRUE(shows(part.Pictures.front())) << figure.Rig.Bones[part.Bone].Name;
        }
    });
}

}  // namespace
