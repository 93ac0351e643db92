/*
 * Follows one piece of cargo from the open bed of a flatbed truck to a drive with the panels shut.
 * Tapping the Platforms action opens the bed, and tapping it again closes it, squares the piece up
 * and straps it down. The piece has to be put down between the two taps, with time for the bed to
 * notice it.
 */
#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/goods/product_pieces.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/trucks/flatbed.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

class FlatbedTruckTest : public FleetTest {
protected:
    FlatbedTruckTest() {
        session.currentVehicle = truck;
        Drive(truckObject);
        Wait(1);
    }

    // Presses and lets go with no tick in between, so a tap counts as one press and not as a hold.
    static void Tap(const std::string& action) {
        Send(action, 1);
        Send(action, 0);
    }

    /// The first of the catalogue's pieces, standing on the middle of the bed.
    DragableObject& PieceOnBed() {
        // The packing space is flat: its x runs across the origin's x axis and its y along the
        // origin's z axis. Half of each gives the middle.
        const Vec3 floor = bed.packingOrigin->TransformPoint({bed.packingSpace.x / 2, 0, bed.packingSpace.y / 2});
        // Starts 5 cm above the floor and turned by 20 degrees. Left that way, its forward axis
        // would give a dot product of about 0.94 with the truck's, which fails the check that it
        // was laid out square.
        Object& piece = Template{"Piece", [](Object& root) { goods::BuildPiece(root, 0); }}.Instantiate(
            Pose{floor + kUp * 0.05f, truck.transform().rotation() * Quat::Yaw(20)});
        return *piece.Get<DragableObject>();
    }

    Vec3 InTruck(const DragableObject& piece) const {
        return truck.transform().InverseTransformPoint(piece.transform().position());
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truckObject = Place({"FlatbedTruck", fleet::BuildFlatbedTruckVehicle});
    Flatbed& truck = *truckObject.Get<Flatbed>();
    CargoContainer& bed = *truck.cargoContainer;
};

TEST_F(FlatbedTruckTest, APieceOnTheOpenedBedIsLaidOutStrappedAndCarriedAsTheTruckDrives) {
    ASSERT_FALSE(bed.isOpen);
    Tap("Platforms");
    Wait(2);
    ASSERT_TRUE(bed.isOpen);
    EXPECT_TRUE(truck.panelsAnimator->GetCurrentState().IsName("Open")) << "the panels are down";

    DragableObject& piece = PieceOnBed();
    Wait(1);
    ASSERT_EQ(bed.cargoDragableObj.size(), 1u) << "the bed knows what lies on it";

    Tap("Platforms");
    Wait(2);
    EXPECT_FALSE(bed.isOpen);
    EXPECT_TRUE(truck.panelsAnimator->GetCurrentState().IsName("Closed")) << "the panels are up";
    ASSERT_TRUE(piece._rigidbody->isKinematic()) << "strapped down";
    EXPECT_NEAR(Dot(piece.transform().forward(), truck.transform().forward()), 1, 0.01f) << "laid out square";

    // Measured in the truck's own space, so the drive itself cancels out and what remains is
    // slipping on the bed.
    const Vec3 packed = InTruck(piece);
    Send("SteerY", 1);
    Wait(4);
    Send("SteerY", -1);
    Wait(3);
    Send("SteerY", 0);
    EXPECT_GT(truck.transform().position().z, kTown.z + 10) << "it has driven";
    EXPECT_THAT(InTruck(piece), IsNear(packed, 0.02f)) << "the load neither slid nor jittered";
}

} // namespace
} // namespace bw
