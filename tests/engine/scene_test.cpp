/*
 * Checks how objects, assets, templates and scenes are found, built and replaced. Marker
 * components carry numbered labels, and the helpers turn lookup results into plain lists, so that
 * a test compares both what was found and in which order. Scene and template builders are
 * registered first and run later, when something loads or instantiates them. Scene changes wait
 * for the end of a tick, so those tests tick before they look.
 */
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

/// Something that components of several classes may be, to be looked up by.
class Labelled {
public:
    // Not a Component itself, so looking it up has to go by what a component derives from, not by
    // its exact class.
    virtual ~Labelled() = default;
    virtual int label() const = 0;
};

class Marker : public Component, public Labelled {
public:
    explicit Marker(int label) : label_(label) {}
    int label() const override { return label_; }

    // Set by the two callbacks, so a test can tell a component that merely exists from one that
    // has been woken or started.
    bool created = false;
    bool started = false;

private:
    void OnCreate() override { created = true; }
    void OnStart() override { started = true; }

    int label_;
};

struct Product : Asset {
    int price = 0;
};
// Unrelated to Product except through Asset, so loading one type from the other's path has to give
// null.
struct Tool : Asset {};

template <class T>
std::vector<int> Labels(const RefList<T>& found) {
    std::vector<int> labels;
    for (const Ref<T> each : found) labels.push_back(each->label());
    return labels;
}

template <class T>
std::vector<std::string> Names(const RefList<T>& found) {
    std::vector<std::string> names;
    for (const Ref<T> each : found) names.push_back(each->name);
    return names;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Ref<Scene> scene : Scenes::All()) names.push_back(scene->name());
    return names;
}

using SceneTest = EngineTest;

TEST_F(SceneTest, LookupsIncludeTheObjectItselfAndGoDepthFirst) {
    Object& crane = Object::Create("Crane").Tagged("Machine");
    Object& boom = crane.Child("Boom");
    Object& hook = boom.Child("Hook").Tagged("Machine");
    Object& cab = crane.Child("Cab").Hidden();
    // Added in the order 1, 4, 3, 2, while a depth-first walk meets 1, 2, 3, 4. A lookup that
    // returned components in the order they were added would fail here.
    for (const auto& [object, label] : {std::pair{&crane, 1}, {&cab, 4}, {&hook, 3}, {&boom, 2}})
        object->Add<Marker>(label);

    // Label 4 is absent because the cab is hidden; the next line asks for inactive objects too and
    // gets it.
    EXPECT_THAT(Labels(crane.GetAllInChildren<Labelled>()), ElementsAre(1, 2, 3));
    EXPECT_THAT(Labels(crane.GetAllInChildren<Marker>(Inactive::Include)), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(hook.GetInParents<Labelled>()->label(), 3);
    EXPECT_THAT(Labels(hook.GetAllInParents<Labelled>()), ElementsAre(3, 2, 1));
    EXPECT_EQ(cab.GetInParents<Marker>()->label(), 1) << "past itself, as it is hidden";
    EXPECT_EQ(cab.GetInParents<Marker>(Inactive::Include)->label(), 4);

    EXPECT_THAT(Names(FindAllWithTag("Machine")), ElementsAre("Crane", "Hook"));
    EXPECT_THAT(Labels(FindAll<Labelled>(Inactive::Include)), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(crane.Find("Boom/Hook"), &hook);
    EXPECT_EQ(crane.FindDescendant("Crane"), &crane);
    // A bare name does not reach a child. The full path from the root does, even though the cab is
    // hidden.
    EXPECT_EQ(FindObject("Cab"), nullptr);
    EXPECT_EQ(FindObject("Crane/Cab"), &cab);
}

TEST_F(SceneTest, TemplatesAndAssetsAreFoundByPathAndByFolder) {
    Resources::Add<Product>("Products/Bricks").price = 5;
    Resources::Add<Tool>("Products/Tools/Saw");
    Resources::Add<Product>("Products/Tools/Nails");
    Resources::Add<Product>("ProductsOfOld/Sand");
    EXPECT_EQ(Resources::Load<Product>("Products/Bricks")->price, 5);
    EXPECT_EQ(Resources::Load<Product>("Products/Tools/Saw"), nullptr) << "of another type";
    // The saw is left out by its type and the sand by its folder: "ProductsOfOld" merely begins
    // with the same letters as "Products".
    EXPECT_THAT(Names(Resources::LoadAll<Product>("Products")), ElementsAre("Bricks", "Nails"));
    // A path holds one asset whatever its type, so a Tool cannot join the Product already there.
    EXPECT_THROW(Resources::Add<Tool>("Products/Bricks"), std::logic_error);

    Resources::AddTemplate("Props/Crate", [](Object& root) {
        // The root is inactive while the builder runs, so OnCreate is held back until the whole
        // tree stands. That is why the lookup below must include inactive objects to find the
        // marker at all.
        EXPECT_FALSE(root.activeInHierarchy());
        root.Child("Lid").Add<Marker>(1);
        EXPECT_FALSE(root.GetInChildren<Marker>(Inactive::Include)->created);
    });
    Object& crate = Resources::LoadTemplate("Props/Crate").Instantiate();
    EXPECT_EQ(crate.name, "Crate");
    EXPECT_TRUE(crate.GetInChildren<Marker>()->created);
    // An unknown path gives an empty template that tests as false, not an exception.
    EXPECT_FALSE(Resources::LoadTemplate("Props/Barrel"));

    Restart();
    EXPECT_FALSE(Resources::Load<Product>("Products/Bricks")) << "assets belong to the application";
}

TEST_F(SceneTest, ScenesReplaceJoinAndLeaveWhileKeptObjectsStay) {
    Scenes::Define("Town", [](Scene& scene) {
        scene.Root("Street").Add<Marker>(1);
        // Made while the scene is built, so it must still wake with the scene once it is kept.
        Object& office = Object::Create("Office");
        office.Add<Marker>(2);
        office.KeepAcrossScenes();
    });
    Scenes::Define("Yard", [](Scene& scene) { scene.Root("Gate"); });
    const Ref<Object> old = Object::Create("Old");

    Scenes::Load("Town");
    EXPECT_TRUE(old) << "scenes change at the end of the tick";
    Tick();
    const Ref<Object> office = FindObject("Office");
    // Stops the test here if the office is missing, since the next line dereferences it.
    ASSERT_TRUE(office);
    EXPECT_TRUE(office->Get<Marker>()->started);
    EXPECT_FALSE(old);

    Scenes::Load("Yard", LoadMode::Additive);
    Tick();
    // An additive load leaves the Town in place and active. The scene of kept objects is listed
    // last.
    EXPECT_THAT(SceneNames(), ElementsAre("Town", "Yard", "Persistent"));
    EXPECT_EQ(Scenes::Active().name(), "Town");

    Scenes::Unload("Town");
    Tick();
    EXPECT_THAT(SceneNames(), ElementsAre("Yard", "Persistent"));
    // With the active scene unloaded, the remaining Yard takes over as the active one.
    EXPECT_EQ(Scenes::Active().name(), "Yard");
    EXPECT_FALSE(FindObject("Street"));
    EXPECT_TRUE(office && FindObject("Gate"));

    const Template annex("Annex", [](Object& root) {
        root.Add<Marker>(3);
        root.KeepAcrossScenes();
    });
    // Builds the annex as a prototype, whose marker 3 must stay out of the lookup below, although
    // its builder asks to be kept across scenes and inactive objects are included.
    annex.Prototype();
    // Loading without Additive replaces the Yard and runs the Town's builder again, which makes a
    // second office beside the kept one.
    Scenes::Load("Town");
    Tick();
    EXPECT_THAT(Labels(FindAll<Marker>(Inactive::Include)), ElementsAre(1, 2, 2))
        << "the new street, then both offices, and not the prototype";
    // An undefined name is refused at the call, not at the end of the tick.
    EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);
}

} // namespace
} // namespace bw
