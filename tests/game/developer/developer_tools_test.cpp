/*
 * Drives four developer helpers through their public calls or simulated input: the cheat button
 * panel, the save demonstration, the test truck and the dirt heap. Each test builds its component
 * on a hidden object, fills in the fields and then switches the object on, so start-up sees them
 * set. The results are read from the component's fields, the objects it changes and its mesh.
 */
#include "engine/input/synthetic_input.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/sites/plot.h"
#include "game/developer/debug_mode_activator.h"
#include "game/developer/dirt_creator.h"
#include "game/developer/save_vehicle_example.h"
#include "game/developer/test_truck.h"
#include "game/layers.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using DeveloperToolsTest = EngineTest;

TEST_F(DeveloperToolsTest, TheCheatButtonsShowAndHideByTurns) {
    Object& panel = Object::Create("Debug").Hidden();
    auto& activator = panel.Add<DebugModeActivator>();
    activator.buttons = panel.Child("Buttons");
    panel.SetActive(true);
    EXPECT_FALSE(activator.buttons->activeSelf());
    activator.DebugMode();
    EXPECT_TRUE(activator.buttons->activeSelf());
    activator.DebugMode();
    EXPECT_FALSE(activator.buttons->activeSelf());
}

TEST_F(DeveloperToolsTest, TheSaveDemonstrationOwnsOnlyTheFirstLot) {
    Object& demo = Object::Create("Demo").Hidden();
    auto& example = demo.Add<SaveVehicleExample>();
    for (const char* name : {"Plots/A", "Plots/B", "Plots/C"}) {
        Object& site = Object::Create(name).Hidden();
        site.Add<Plot>().plotObj = Resources::Add<PlotObject>(name);
        // Order matters here: the first parcel pushed is the one expected to be owned.
        example.parcels.push_back(site.Get<Plot>());
    }
    demo.SetActive(true);
    Tick();
    ASSERT_TRUE(example.profile);
    EXPECT_EQ(example.profile->userName, "test1");
    EXPECT_EQ(example.profile->profileData.coins, 100);
    ASSERT_EQ(example.profile->plots.size(), 3u);
    EXPECT_TRUE(example.profile->plots[0].owned);
    EXPECT_FALSE(example.profile->plots[1].owned);
    EXPECT_FALSE(example.profile->plots[2].owned);
    EXPECT_FALSE(example.profile->profileID.empty()) << "It was saved";
}

TEST_F(DeveloperToolsTest, SpaceLiftsTheTestTrucksWheelsInTurnAndPutsThemBack) {
    Object& truck = Object::Create("Truck").Hidden();
    auto& test = truck.Add<TestTruck>();
    const auto wheel = [&truck](std::string name) { return Ref<WheelCollider>(truck.Child(name).Add<WheelCollider>()); };
    test.wheelColliderFL = wheel("FL");
    test.wheelColliderFR = wheel("FR");
    test.wheelColliderRL = wheel("RL");
    test.wheelColliderRR = wheel("RR");
    test.wheelColliderRRL = wheel("RRL");
    test.wheelColliderRRR = wheel("RRR");
    truck.SetActive(true);
    Tick();
    // A press lasts one tick and is followed by one tick with the key up, so the next press counts
    // as a new one.
    const auto press = [this] {
        SyntheticInput::Key("Space", true);
        Tick();
        SyntheticInput::Key("Space", false);
        Tick();
    };
    // Presses 1 to 6 move the wheels to the ignoring layer one by one, and 7 to 12 bring them back
    // in the same order. After 6 the last wheel has just been lifted; after 11 the fifth is back
    // and the sixth is not.
    for (int i = 0; i < 6; ++i) press();
    EXPECT_EQ(test.wheelColliderRRR->object().layer(), layers::kWheelColiderIgnore);
    for (int i = 0; i < 5; ++i) press();
    EXPECT_EQ(test.wheelColliderRR->object().layer(), layers::kDefault);
    EXPECT_EQ(test.wheelColliderRRR->object().layer(), layers::kWheelColiderIgnore);
    press();
    EXPECT_EQ(test.wheelColliderRRR->object().layer(), layers::kDefault) << "The twelfth press";
    EXPECT_EQ(test.counter, 0);
}

TEST_F(DeveloperToolsTest, AHeapRisesAtTheNearestVertexAndSettlesTheRingAroundIt) {
    // A 7 by 7 grid with its middle at the origin: vertex (i, j) has index (j + 3) * 7 + i + 3, so
    // 24 is the middle, 25 its neighbour in x and 0 a corner.
    auto mesh = std::make_shared<Mesh>();
    for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i) mesh->vertices.push_back({float(i), float(j), 0});
    Object& ground = Object::Create("Ground").Hidden();
    ground.Add<MeshRenderer>(mesh);
    auto& creator = ground.Add<DirtCreator>();
    creator.maxVertexHeightDelta = 0.5f;
    ground.SetActive(true);
    Tick();
    ASSERT_NE(creator.mesh, mesh) << "It works on its own copy";

    // A step of 2 is more than 0.5: the middle keeps 1.5, and the nine nearest share what is left over.
    creator.Add({0.2f, 0, -0.1f}, 2);
    const std::vector<Vec3>& heights = creator.mesh->vertices;
    EXPECT_FLOAT_EQ(heights[24].z, 1.5f);
    EXPECT_FLOAT_EQ(heights[25].z, -0.5f / 9) << "The nearest nine";
    EXPECT_FLOAT_EQ(heights[0].z, 0) << "Beyond the ring";
    EXPECT_EQ(mesh->vertices[24].z, 0);

    // A step of 1 is now within the limit of 5, so nothing is spread. The point's y is measured
    // against the vertices' z: at 1.5 it meets the top of the raised middle exactly, and 1.5 + 1
    // gives 2.5.
    creator.maxVertexHeightDelta = 5;
    creator.Add({0, 1.5f, 0}, 1); // Nearest by straight line, height and all.
    EXPECT_FLOAT_EQ(heights[24].z, 2.5f) << "A small step goes to the middle alone";
}

} // namespace
} // namespace bw
