/*
 * Checks that an area in the world announces its page when the right vehicle is inside, using real
 * colliders and physics ticks.
 */
#include "content/screens/tutorial/tutorial_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/ui/tutorial/tutorial_triggers.h"
#include "tutorial_fixture.h"

namespace bw {
namespace {

constexpr Vec3 kPit{4300, 60, 2500};
// The pit's box is 6 wide, so 30 along x is well outside it.
constexpr Vec3 kAway = kPit + Vec3{30, 0, 0};

TEST_F(TutorialTest, ThePitAnnouncesItsPageOnlyForTheNamedVehicleOnTheTutorialLayer) {
    struct Case {
        std::string vehicle, collider;
        Layer layer;
        bool announces;
    };
    // A collider counts if it is on the tutorial layer and either its own object or its parent
    // bears the vehicle's name.
    const Case cases[] = {
        {"Excavator", "Tutorial Box", layers::kTutorialVehicle, true}, // the parent bears the name
        {"Rig", "Excavator", layers::kTutorialVehicle, true},          // the collider's own object does
        {"Excavator", "Tutorial Box", Layer{0}, false},                // its ordinary body
        {"Dump Truck", "Tutorial Box", layers::kTutorialVehicle, false},
    };
    for (const Case& c : cases) {
        MakeTutorial(5, {5});
        Object& pit = Object::Create("Pit").At(kPit);
        pit.Add<BoxCollider>(Vec3{6, 6, 6}).SetTrigger(true);
        auto& area = pit.Add<TutorialTriggerArea>();
        area.tutorialPageNumber = 5;
        area.vehicleTriggering = "Excavator";
        Object& vehicle = Object::Create(c.vehicle).At(kAway);
        vehicle.Add<Rigidbody>(1000).useGravity = false;
        vehicle.Child(c.collider).OnLayer(c.layer).Add<BoxCollider>();
        // One tick passes with the vehicle outside, so the move that follows is a real entry.
        Tick();
        vehicle.transform().SetPosition(kPit);
        Tick(2);
        EXPECT_EQ(Shown(), c.announces ? 5 : -1) << c.vehicle << "/" << c.collider << " on " << int(c.layer.index);
        for (Object* root : {&pit, &vehicle, &manager->object(), &overlay->object()}) root->DestroyNow();
        Tick();
    }
}

TEST_F(TutorialTest, AnExcavatorAlreadyAtThePitIsHeardOnceTheDrivingPageCloses) {
    // Page 3 sends the player to the pit and stops time; the area at the pit announces page 4.
    MakeTutorial(2, {2, 3, 4}, {3});
    Object& level = Object::Create("Level").Hidden();
    TutorialTriggers& markers = screens::BuildTutorialTriggers(level);
    screens::BuildTutorialArea(markers, level, kPit, {6, 6, 6}, 4, "Excavator");
    level.SetActive(true);
    Object& excavator = Object::Create("Excavator").At(kPit);
    excavator.Add<Rigidbody>(1000).useGravity = false;
    screens::AddTutorialCollider(excavator, kOne);
    Tick(); // heard at once, but page 4 is not due yet

    for (const int page : {2, 3}) {
        TutorialManager::TriggerTutorial(page, false, false);
        Tick(3);
        EXPECT_EQ(Shown(), page) << "nothing may come over page " << page;
        overlay->Close();
    }
    // The excavator has not moved since the start, so the area must notice a vehicle that stays
    // inside, not just one that enters.
    Tick(2);
    EXPECT_EQ(Shown(), 4);
}

} // namespace
} // namespace bw
