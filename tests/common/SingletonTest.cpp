/*
 * Tests how long shared objects live and how class lists are filtered. Plain services last for one
 * run of the application, while scene components either outlive a scene load or end with it,
 * depending on their lifetime. The class list tests need no application and work on a small family
 * of shapes.
 */
#include "common/Singleton.h"

#include "Scripts/Utils/ClassHelper.h"
#include "Support/StageTest.h"
#include "common/SingleBehaviour.h"

namespace {

using Singletons = Testing::StageTest;

struct Tally {
    int Count = 0;
};

struct Metronome : Engine::Component {};

struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};

// It leaves Corners pure, so it is an abstract subclass that cannot be made.
struct Polygon : Shape {};

template <int Count>
struct Regular : Polygon {
    int Corners() const override { return Count; }
};

TEST_F(Singletons, APlainServiceIsMadeOncePerRun) {
    const auto seven = [] { return std::make_shared<Tally>(Tally{7}); };
    Boot();
    Singleton::Of<Tally>().Count = 1;
    // The factory would give 7, but an instance exists already and is returned with its 1.
    EXPECT_EQ(Singleton::Of<Tally>(seven).Count, 1);
    // A null factory is refused even though nothing would have to be made.
    EXPECT_THROW(Singleton::Of<Tally>(nullptr), Engine::ArgumentNull);
    Boot();
    // Booting again ended the first run, so now the factory is used.
    EXPECT_EQ(Singleton::Of<Tally>(seven).Count, 7);
}

TEST_F(Singletons, AComponentOfTheSceneIsAdoptedAndOutlivesIt) {
    assets.Write("bare.xml", "<Object/>");
    Boot();
    const Engine::Ref<Metronome> placed = Engine::App().Scene().Create("placed").AddComponent<Metronome>();
    EXPECT_EQ(&SingleBehaviour::Of<Metronome>(), placed.Get());
    Engine::App().Scene().Load("bare");
    // The component was placed by hand, yet it survived the load, and its node was renamed.
    EXPECT_EQ(placed->Node().Name, "[Singleton] Metronome");
}

TEST_F(Singletons, ASingleSceneComponentIsReplacedAfterASceneLoad) {
    assets.Write("bare.xml", "<Object/>");
    Boot();
    const Engine::Ref<Metronome> first = SingleBehaviour::Of<Metronome>(SingleBehaviour::Lifetime::SingleScene);
    Engine::App().Scene().Load("bare");
    // The reference turns false once its component is gone.
    EXPECT_FALSE(first);
    EXPECT_TRUE(SingleBehaviour::Of<Metronome>().IsAlive());
}

TEST(ClassLists, OnlyConcreteSubclassesAreMadeAndTheirOrderIsKept) {
    const auto shapes = ClassHelper::GetClassesOfType<Shape, Regular<4>, Polygon, Tally, Regular<3>>();
    // Polygon is abstract and Tally is no Shape, which leaves Regular<4> and Regular<3>.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->Corners(), 4);
    EXPECT_EQ(shapes[1]->Corners(), 3);
    // Here the abstract Polygon is listed, but the interface itself is not.
    EXPECT_THAT((ClassHelper::GetAllTypesThatImplementInterface<Shape, Shape, Polygon, Tally>()),
                testing::ElementsAre(std::type_index{typeid(Polygon)}));
}

}  // namespace
