/*
 * Drives the concrete mixer through its HUD actions and follows the concrete from the drum to a
 * slab under the pour point. A test loads the drum, brings the dropper to its place, reads its
 * world position and only then lays a Slab beneath it, waiting for the foundation's trigger to be
 * noticed before it pours. The pour shows as a falling cargo and a rising percentage at that point
 * of the slab. The tests cover the unfolded chute, the chute swung to the sides, and a mixer that
 * feeds a concrete pump.
 */
#include "../fleet_fixture.h"
#include "content/fleet/concrete_machines.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/product.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/layers.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/chute.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

/// A flat slab 8 m square at the town's height, centred on a point, inside a foundation box tall enough for a pump's
/// hose.
ConcreteGround& Slab(Vec3 at) {
    // The box is 12 m high with its centre 6 m up, so it reaches from the slab's level to 12 m
    // above it: from 55 to 67 at the town.
    Object& foundation = Object::Create("Foundation").At(at + Vec3{0, 6, 0}).OnLayer(layers::kIgnoreRaycast);
    foundation.tag = "ConcreteFoundation";
    foundation.Add<BoxCollider>(Vec3{8, 12, 8}).SetTrigger(true); // Tall enough for a pump's hose.
    // Nine vertices a metre apart make the 8 m side. The grid is made upright in the x-y plane,
    // and the turn of -90 degrees about x lays it down, 2 cm clear of the ground.
    const auto mesh = SquareGrid(9);
    Object& object = Object::Create("Slab").At(at + Vec3{0, 0.02f, 0}).Turned({-90, 0, 0});
    object.Add<MeshRenderer>(mesh);
    object.Add<MeshCollider>(mesh);
    auto& slab = object.Add<ConcreteGround>();
    slab.allVertsAvailable = true;
    return slab;
}

TEST_F(FleetTest, TheMixerUnfoldsItsChuteByItsControlsAndPoursItsDrumOntoASlab) {
    auto& concrete = Resources::Add<Product>("Products/Concrete");
    // The load's weight follows from this: 600 units at 2.4 make 1440.
    concrete.productWeightPerUnit = 2.4f;
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truck = Place({"ConcreteMixer", fleet::BuildConcreteMixerVehicle});
    ConcreteMixer& mixer = *truck.Get<ConcreteMixer>();
    session.currentVehicle = mixer;
    Drive(truck);
    Wait(1);

    EXPECT_EQ(mixer.ReceiveLoad(600), 600) << "a full drum is within the truck's weight limit";
    // A fraction, so 1 is a full drum.
    EXPECT_EQ(mixer.GetCargoPercentage(), 1);
    EXPECT_GT(truck.Get<VehicleController>()->maxDriveForce, 0) << "a full truck still drives";

    // The truck faces +z, so unfolding backwards lowers the pour point's z.
    const Vec3 folded = mixer.dropper->transform().position();
    Send("ChuteOpenClose", -1);
    // The control is held for the whole movement, then let go.
    Wait(3.5f);
    Send("ChuteOpenClose", 0);
    EXPECT_EQ(mixer.chuteControl->currChuteIndex, 1);
    const Vec3 lip = mixer.dropper->transform().position();
    EXPECT_GT(folded.z - lip.z, 1) << "the pour point is at the unfolded lip, a segment further back";

    // Under the lip as it now stands, but at the ground's height. The wait gives the dropper time
    // to meet the foundation's trigger.
    ConcreteGround& slab = Slab({lip.x, kTown.y, lip.z});
    Wait(0.5f);
    ASSERT_TRUE(mixer.dropper->isOnConstructionSite);
    Send("ChangeMode", 1);
    // Pressed and released at once; the pour is looked at 3 seconds later, so it must run on by
    // itself.
    Send("Cargo", 1);
    Send("Cargo", 0);
    Wait(3);
    EXPECT_TRUE(mixer.unloading);
    EXPECT_TRUE(mixer.concreteMesh->enabled()) << "concrete is seen on the chute";
    ASSERT_TRUE(mixer.segmentConcreteMesh);
    EXPECT_TRUE(mixer.segmentConcreteMesh->enabled()) << "and on the open segment";
    const MaterialPtr flow = mixer.concreteMesh->material;
    // The very same material, not merely a like one, so that the values read below hold for both
    // meshes.
    EXPECT_EQ(mixer.segmentConcreteMesh->material, flow) << "one stream runs down both";
    EXPECT_GT(flow->GetFloat("_FlowCutoff2"), mixer.cementOffsetPerChute[1]) << "its head has run onto the segment";
    const float ran = flow->GetFloat("_Offset");
    // The chute stands still between the two readings, so a changed offset comes from the flow
    // alone.
    Wait(0.25f);
    EXPECT_NE(flow->GetFloat("_Offset"), ran) << "its surface runs on towards the lip";
    EXPECT_LT(mixer.cargo(), 600);
    EXPECT_GT(slab.GetPercent(), 0);
    EXPECT_GT(slab.GetPointPerent(lip), 0);
}

/// In work mode the chute swings to its stops on either side, folded or unfolded, and pours where it points, in work
/// mode and after.
TEST_F(FleetTest, TheChuteSwungInWorkModePoursWhereItPoints) {
    auto& concrete = Resources::Add<Product>("Products/Concrete");
    concrete.productWeightPerUnit = 2.4f;
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truck = Place({"ConcreteMixer", fleet::BuildConcreteMixerVehicle});
    truck.transform().SetRotation(Quat::Euler(0.3f, -2, 0.4f)); // As it stands on a lot, never quite level.
    ConcreteMixer& mixer = *truck.Get<ConcreteMixer>();
    session.currentVehicle = mixer;
    Drive(truck);
    Wait(1);
    mixer.ReceiveLoad(600);
    const Vec3 folded = mixer.dropper->transform().position();
    // A metre behind the folded pour point, the 8 m slab reaches from 3 m ahead of it to 5 m
    // behind it, which leaves room for the unfolded lip and for the swings.
    ConcreteGround& slab = Slab({folded.x, kTown.y, folded.z - 1});
    Wait(0.5f);

    // Tells whether concrete was running a second after the first press. The second press is there
    // to end the pour, so that the next call starts from rest.
    const auto pour = [&] {
        Send("Cargo", 1);
        Send("Cargo", 0);
        Wait(1);
        const bool started = mixer.unloading;
        Send("Cargo", 1);
        Send("Cargo", 0);
        Wait(1);
        return started;
    };
    // The same truck, drum and slab serve both rounds, so the folded round has to come first.
    for (const bool unfolded : {false, true}) {
        SCOPED_TRACE(unfolded ? "unfolded" : "folded");
        if (unfolded) {
            Send("ChuteOpenClose", -1);
            Wait(3.5f);
            Send("ChuteOpenClose", 0);
            ASSERT_EQ(mixer.chuteControl->currChuteIndex, 1);
        }
        Send("ChangeMode", 1);
        Wait(0.5f);
        // Out to one side, back, on to the other side and back. Each step has to move the lip, so
        // the first -1 must leave room for the second.
        for (const float swing : {1.f, -1.f, -1.f, 1.f}) {
            SCOPED_TRACE(swing);
            const Vec3 before = mixer.dropper->transform().position();
            Send("ChuteRotation", swing);
            Wait(1.5f);
            Send("ChuteRotation", 0);
            Wait(0.2f);
            const Vec3 lip = mixer.dropper->transform().position();
            EXPECT_GT(std::abs(lip.x - before.x), 0.2f) << "the lip swings to the side";
            // Above 0.99 the pour point is within about 8 degrees of plumb; the truck's own tilt
            // of half a degree takes up little of that.
            EXPECT_GT(Dot(-mixer.dropper->transform().up(), kDown), 0.99f) << "the pour point looks straight down";
            // Read just before the pour, because earlier pours have already changed both the slab
            // and the drum.
            const float poured = slab.GetPointPerent(lip), litres = mixer.cargo();
            EXPECT_TRUE(pour()) << "the pour is not refused";
            EXPECT_LT(mixer.cargo(), litres);
            EXPECT_GT(slab.GetPointPerent(lip), poured) << "concrete lands under the swung lip";
        }
        // Back in drive mode, with the chute where the swing left it.
        Send("ChangeMode", -1);
        Wait(0.5f);
        EXPECT_GT(Dot(-mixer.dropper->transform().up(), kDown), 0.99f) << "the pour point still looks straight down";
        EXPECT_TRUE(pour()) << "and the pour is not refused";
    }
}

} // namespace
} // namespace bw

namespace bw {
namespace {

TEST_F(FleetTest, AMixerBackedUpToThePumpPoursThroughTheEndOfItsHose) {
    auto& concrete = Resources::Add<Product>("Products/Concrete");
    concrete.productWeightPerUnit = 2.4f;
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& pumpTruck = Place({"ConcretePump", fleet::BuildConcretePumpVehicle});
    CementPomp& pump = *pumpTruck.Get<CementPomp>();
    // Sixteen metres behind the pump and then turned about, so that the two vehicles stand tail to
    // tail.
    Object& mixerTruck = Place({"ConcreteMixer", fleet::BuildConcreteMixerVehicle}, kTown + Vec3{0, 0, -16});
    mixerTruck.transform().SetRotation(Quat::Yaw(180));
    ConcreteMixer& mixer = *mixerTruck.Get<ConcreteMixer>();
    mixer.ReceiveLoad(600);
    // The pump is the current vehicle and the mixer is never driven, so the actions below come
    // from the pump's side.
    session.currentVehicle = pump;
    Drive(pumpTruck);
    Send("ChangeMode", 1);
    Wait(2); // The hopper rises, and its trigger wakes.

    // The mixer backs up until its chute reaches over the hopper.
    const Transform& chute = mixer.chuteControl->transform();
    // A point 2 m from the chute's pivot along its own up axis, which runs down the chute's
    // length.
    const Vec3 reach = chute.position() + chute.TransformDirection(kUp) * 2;
    const Vec3 hopper = pump.cupTrigger->transform().position();
    // Moved over the ground only: with the hopper 5 m further along z and 1 m higher, the truck
    // shifts by 5 m and is not lifted off its wheels.
    mixerTruck.transform().SetPosition(mixerTruck.transform().position() + (hopper - reach).WithY(0));
    Wait(0.5f);
    ASSERT_TRUE(mixer.isConnectedToPomp);
    EXPECT_EQ(pump.connectedCementMixer, Ref<ConcreteMixer>(mixer));

    // Read after the two are connected, when the mixer's dropper is at the end of the pump's hose;
    // the slab belongs there and not at the chute.
    const Vec3 hose = mixer.dropper->transform().position();
    ConcreteGround& slab = Slab({hose.x, kTown.y, hose.z});
    Wait(0.5f);
    ASSERT_TRUE(mixer.dropper->isOnConstructionSite);
    Send("Cargo", 1);
    Send("Cargo", 0);
    Wait(3);
    EXPECT_TRUE(mixer.unloading) << "the pump's driver pours the mixer's concrete";
    EXPECT_LT(mixer.cargo(), 600);
    EXPECT_GT(slab.GetPointPerent(hose), 0) << "under the hose";
}

} // namespace
} // namespace bw
