/*
 * Loads the game's assets and checks that they read, match the enums that name them, draw
 * something and stay legible. One fixture helper walks the files by extension, while templated
 * helpers walk the view enums and use each value's name as the asset key. Each test boots the
 * game, directly or through the file walk, before it touches the assets. Checks use EXPECT, so a
 * failure does not end the test.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/TemplateExpander.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"
#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"
#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"
#include "Scripts/Orvane/Service/ViewTypes.h"
#include "Scripts/Resource/RarityService.h"
#include "Scripts/Sound/SoundService.h"
#include "Scripts/UI/Dialogs/RateElement.h"
#include "Support/GameTest.h"

#include <cmath>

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
                // The load happens inside the macro, so a file that cannot be read is reported
                // under its key and the walk goes on. Such a file still counts.
                EXPECT_NO_THROW(check(App().Assets().Require<Object>(key)));
                ++count;
            }
        }
        // Without this, an extension that matches no file would let a test pass with nothing
        // checked.
        EXPECT_GT(count, 0);
    }
};

/// "ModalPause" for "modal_pause", and the few that are named otherwise.
std::string ClassOfView(const std::string& key) {
    const std::map<std::string, std::string> others{
        {"screen_default", "Screen"}, {"screen_items", "ScreenItem"},
        {"screen_pets", "ScreenPet"}, {"screen_dungeons", "ScreenDungeon"},
        {"modal_cheat", "Modal"},     {"modal_suggest_x2_permanent", "ModalSuggestX2"}};
    if (others.contains(key)) {
        return others.at(key);
    }
    std::string name;
    for (std::size_t at = 0; at < key.size(); ++at) {
        if (key[at] != '_') {
            // Raises the first letter and each one after an underscore: in "modal_pause" those are
            // the 'm' at 0 and the 'p' at 6.
            name += at == 0 || key[at - 1] == '_' ? static_cast<char>(std::toupper(key[at])) : key[at];
        }
    }
    return name;
}

template <class ViewType, class View>
void ExpectViews() {
    for (const auto type : EnumValues<ViewType>()) {
        const std::string key = EnumName(type);
        // Compared by name because ViewType stands for several enums. This one value is exempt
        // from the check.
        if (key == EnumName(UI::ModalType::modal_on_unlock_feature)) {
            continue;
        }
        SCOPED_TRACE(key);
        const auto root = App().Assets().Load<SceneObject>(key);
        EXPECT_TRUE(root && root->GetComponent<View>());
        if (root) {
            const TemplateElement view = TemplateExpander(App().Assets()).Expand(key);
            // Exactly one direct child of the expanded template must bear the class's tag, so a
            // missing component and a doubled one both fail.
            EXPECT_EQ(std::ranges::count(view.Children, ClassOfView(key), &TemplateElement::Tag), 1)
                << ClassOfView(key);
        }
    }
}

TEST_F(GameAssetsTest, EveryTemplateReads) {
    ForEach(".xml", [](Object&) {});
}

TEST_F(GameAssetsTest, EveryViewTypeHasATemplateOfTheClassThatItsNameSuggests) {
    Boot();
    ExpectViews<UI::ScreenType, Orvane::Screen>();
    ExpectViews<UI::ModalType, Orvane::Modal>();
    ExpectViews<UI::ActivityType, Orvane::Activity>();
}

TEST_F(GameAssetsTest, EverySoundTypeHasAClipThatLastsAndNoClipIsLeftOver) {
    std::size_t clips = 0;
    ForEach(".ogg", [&](Object&) { ++clips; });
    for (const auto type : EnumValues<Sound::SoundType>()) {
        const auto clip = Sound::SoundService::LoadAudioClip(type);
        EXPECT_TRUE(clip && clip->Length() > 0) << EnumName(type);
    }
    // A clip was looked up for each type above, so more files than types means that some clip
    // belongs to none.
    EXPECT_EQ(clips, EnumValues<Sound::SoundType>().size());
}

TEST_F(GameAssetsTest, EverySpriteAndEveryPartOfAFigureDrawsSomething) {
    const auto shows = [](const Picture& picture) {
        const Bitmap bitmap = App().Rasterizer().RenderPicture(picture.Svg, 32, 32);
        return std::ranges::any_of(bitmap.Pixels, [](std::uint32_t pixel) { return pixel != 0; });
    };
    ForEach(".svg", [&](Object& art) {
        if (const auto* atlas = dynamic_cast<Atlas*>(&art)) {
            for (const auto& [name, sprite] : atlas->Sprites()) {
                EXPECT_TRUE(shows(sprite.Picture)) << name;
            }
            return;
        }
        // The cast to a reference throws std::bad_cast when the asset is neither an atlas nor a
        // skeleton, and ForEach reports that as a fault of the file.
        const auto& figure = dynamic_cast<SkeletonData&>(art);
        for (const auto& part : figure.Parts) {
            EXPECT_TRUE(shows(part.Pictures.front())) << figure.Rig.Bones[part.Bone].Name;
        }
    });
}

/// The contrast ratio of two colours as the web's accessibility guidelines define it: from 1 (none) to 21.
double Contrast(Color first, Color second) {
    const auto luminance = [](Color color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.R) + 0.7152 * linear(color.G) + 0.0722 * linear(color.B);
    };
    const double one = luminance(first);
    const double other = luminance(second);
    // Sorting the two by luminance makes the argument order irrelevant and keeps the ratio at 1 or
    // above. White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// The texts that the game colours by a rarity, with the colour of the nearest picture behind each.
void CollectRarityTexts(const SceneObject& object, std::vector<std::pair<std::string, Color>>& found) {
    // The name valueTxt is not enough by itself: it counts only directly under a RateElement,
    // while rarityTxt counts anywhere.
    const bool named = object.Name == "rarityTxt" || (object.Name == "valueTxt" && object.Parent() &&
                                                      object.Parent()->GetComponent<UI::RateElement>());
    if (named && object.GetComponent<Text>()) {
        const SceneObject* behind = object.Parent();
        // Climbs to the first ancestor whose Image is more than half opaque and passes over
        // fainter ones. Only ancestors are searched, so a sibling drawn behind the text is not
        // taken as its background.
        while (behind && !(behind->GetComponent<Image>() && behind->GetComponent<Image>()->Color.A > 0.5f)) {
            behind = behind->Parent();
        }
        EXPECT_TRUE(behind) << object.Path() << " stands on nothing";
        if (behind) {
            found.emplace_back(object.Path(), behind->GetComponent<Image>()->Color);
        }
    }
    for (const SceneObject* child : object.Children()) {
        CollectRarityTexts(*child, found);
    }
}

template <class ViewType>
void CollectRarityTexts(std::vector<std::pair<std::string, Color>>& found) {
    for (const auto type : EnumValues<ViewType>()) {
        // A view whose template does not load is passed over, as this test is only about colours.
        if (const auto root = App().Assets().Load<SceneObject>(EnumName(type))) {
            CollectRarityTexts(*root, found);
        }
    }
}

TEST_F(GameAssetsTest, EveryRarityNameReadsOnEveryBackgroundItStandsOn) {
    // The ratio that the guidelines ask of ordinary text.
    constexpr double READABLE = 4.5;
    Boot();
    std::vector<std::pair<std::string, Color>> texts;
    CollectRarityTexts<UI::ScreenType>(texts);
    CollectRarityTexts<UI::ModalType>(texts);
    CollectRarityTexts<UI::ActivityType>(texts);
    // If the text objects were renamed, the search would find none and the loop below would pass
    // without comparing anything.
    EXPECT_GE(texts.size(), 4u) << "the item, the pet and the two preview dialogs, and the rates";
    for (const auto& [path, background] : texts) {
        for (const auto rarity : EnumValues<Resource::RarityType>()) {
            EXPECT_GE(Contrast(RarityService::GetRarityColor(rarity), background), READABLE)
                << EnumName(rarity) << " at " << path << " on " << background.ToHex();
        }
    }
}

}  // namespace
