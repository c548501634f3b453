/*
 * Loads a scene whose objects are named after the place they should take in the draw order,
 * collects it and joins the names. The result must read as the alphabet up to "i", while the
 * document lists them out of order.
 */
#include "Engine/Render/DrawOrder.h"

#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

namespace {

using namespace Engine;

using DrawOrderTest = Testing::StageTest;

TEST_F(DrawOrderTest, SortsByLayerAndOrderKeepsGroupsTogetherAndPutsTheUiOnTop) {
    assets.Write("test_layers.xml", R"(<Object>
      <Object><Canvas/>
        <Object name="i"><Canvas overrideSorting="true" order="1"/><Image/></Object>
        <Object name="g"><Image/><Object name="h"><Image/></Object></Object>
      </Object>
      <Object name="f"><SpriteRenderer layer="effects" order="-9"/></Object>
      <Object><SortingGroup order="2"/>
        <Object name="c"><SpriteRenderer layer="overlay"/></Object><Object name="b"><SpriteRenderer order="9"/></Object>
      </Object>
      <Object><SortingGroup order="2"/><Object name="d"><SpriteRenderer order="-9"/></Object></Object>
      <Object name="e"><SpriteRenderer order="3"/></Object>
      <Object name="a"><SpriteRenderer layer="background" order="99"/></Object>
      <Object active="false"><Object name="hidden"><SpriteRenderer/></Object></Object>
    </Object>)");
    Boot();
    App().Scene().Load("test_layers");
    DrawOrder order;
    order.Collect(App().Scene().Roots(), Vec2{0});
    std::string names;
    for (std::size_t i = 0; i < order.Count(); ++i) {
        names += order[i].Drawable->Node().Name;
    }
    // "a" comes first by its layer despite order 99. "c" is on the overlay layer but stays inside
    // its group, and "d", in a second group of equal order, does not slip between "b" and "c". The
    // canvas with its own sorting puts "i" after "g" and "h", and "hidden" is left out because its
    // parent is inactive.
    EXPECT_EQ(names, "abcdefghi");
}

}  // namespace
