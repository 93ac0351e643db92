/*
 * Takes one tower crane through a whole cycle in a single test: placed packed, erected through
 * Convert, worked by its three axis actions, then packed again. Each stage starts from the state
 * that the one before left, so the stages cannot be reordered. The rope length read before winding
 * serves twice, for the winding itself and for the hook's height at the end.
 */
#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/models/tower_crane/tower_crane.h"
#include "content/town/places.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/crane/static_crane.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

TEST_F(FleetTest, TheTowerCraneSlewsRunsItsTrolleyAndWindsItsHookAndPacksAway) {
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& root = Place(fleet::TowerCraneVehicle());
    auto& crane = *root.Get<StaticCrane>();
    session.currentVehicle = crane;
    Wait(1);
    EXPECT_FALSE(crane.isUnpacked) << "Away from a site it is packed";
    EXPECT_TRUE(crane.parts->activeSelf());
    // Packed at the base, what shows of it and what is solid keep within its parking bay, clear of those beside it.
    const Vec3 bay{town::kParkingBaySize.x / 2, 0, town::kParkingBaySize.y / 2};
    // Measures a box from the crane's root, so the bay is taken as centred there and aligned with
    // the world axes. Height is not checked, and a box that just touches the edge passes.
    const auto withinTheBay = [&](const Bounds& box) {
        const Vec3 low = box.min() - root.transform().position(), high = box.max() - root.transform().position();
        return low.x >= -bay.x && high.x <= bay.x && low.z >= -bay.z && high.z <= bay.z;
    };
    for (const Ref<MeshRenderer>& shown : crane.parts->GetAllInChildren<MeshRenderer>())
        EXPECT_TRUE(withinTheBay(shown->bounds())) << shown->object().Path();
    for (const Ref<Collider>& solid : crane.parts->GetAllInChildren<Collider>())
        EXPECT_TRUE(withinTheBay(solid->bounds())) << solid->object().Path();
    crane.Convert(true); // As a site's slot erects it.
    EXPECT_TRUE(crane.isWorking) << "Erected, it is always at work";
    EXPECT_TRUE(crane.fullCrane->activeSelf());
    EXPECT_FALSE(crane.parts->activeSelf());

    // Returns the control to zero and ticks once more, so that the release is handled before the
    // caller reads a position or starts the next movement.
    const auto hold = [this](const std::string& action, float value, float seconds) {
        Send(action, value);
        Wait(seconds);
        Send(action, 0);
        Tick();
    };
    const Vec3 trolley = crane.currentArm->transform().position();
    hold("ArmExtention", 1, 3);
    EXPECT_GT(Distance(crane.currentArm->transform().position(), trolley), 4) << "Out along the jib";
    const float rope = crane.RopeLength();
    hold("CraneHookMovement", -1, 3);
    EXPECT_GT(crane.RopeLength(), rope + 4);
    hold("ChasisRotation", 1, 3);
    EXPECT_GT(std::abs(crane.currentTowerRotation), 20);
    Wait(2);
    const Vec3 hook = crane.hooksRigidbody->transform().position();
    // The rope here is the length before winding. Had it been 10, it would now exceed 14, and the
    // hook must hang more than 13 below the mast's height, which leaves a metre of slack.
    EXPECT_LT(hook.y, kTown.y + models::tower_crane::kMastHeight - rope - 3) << "The hook hangs on its longer rope";

    crane.Convert(false);
    EXPECT_FALSE(crane.isUnpacked);
    EXPECT_TRUE(crane.parts->activeSelf());
    EXPECT_EQ(crane.SaveVariables().Get("isAvailable"), "False");
    EXPECT_FALSE(crane.SaveVariables().Contains("currArea"));
}

} // namespace
} // namespace bw
