#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/goods/product_pieces.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/trucks/flatbed.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

struct BedCase {
    const char* name;
    Template::Builder build;
    const char* bedControl; ///< The action that opens and closes the bed.
    bool laysOut;           ///< Closing squares the load up; the pickup straps it down where it lies.
};

const BedCase kBeds[]{{"FlatbedTruck", fleet::BuildFlatbedTruckVehicle, "Platforms", true},
                      {"Pickup", fleet::BuildPickupVehicle, "TrailerRampOpenCloses", false}};

class CargoBedTest : public FleetTest, public testing::WithParamInterface<BedCase> {
protected:
    CargoBedTest() {
        session.currentVehicle = truck;
        Drive(truckObject);
        Wait(1);
    }

    /// As the bed's button sends its action once a tap, and nothing on release.
    static void Tap(const std::string& action) { Send(action, 1); }

    /// The first of the catalogue's pieces, standing on the middle of the bed.
    DragableObject& PieceOnBed() {
        const Vec3 floor = bed.packingOrigin->TransformPoint({bed.packingSpace.x / 2, 0, bed.packingSpace.y / 2});
        Object& piece = Template{"Piece", [](Object& root) { goods::BuildPiece(root, 0); }}.Instantiate(
            Pose{floor + kUp * 0.05f, truck.transform().rotation() * Quat::Yaw(20)});
        return *piece.Get<DragableObject>();
    }

    Vec3 InTruck(const DragableObject& piece) const {
        return truck.transform().InverseTransformPoint(piece.transform().position());
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truckObject = Place({GetParam().name, GetParam().build});
    Vehicle& truck = *truckObject.Get<Vehicle>();
    CargoContainer& bed = *truckObject.GetInChildren<CargoContainer>();
    /// The flatbed's panels, which the pickup has not.
    Ref<Animator> panels = truckObject.Get<Flatbed>() ? truckObject.Get<Flatbed>()->panelsAnimator : nullptr;
};

TEST_P(CargoBedTest, APieceOnTheOpenedBedIsLaidOutStrappedAndCarriedAsTheTruckDrives) {
    ASSERT_FALSE(bed.isOpen);
    Tap(GetParam().bedControl);
    Wait(2);
    ASSERT_TRUE(bed.isOpen);
    if (panels) {
        EXPECT_TRUE(panels->GetCurrentState().IsName("Open")) << "the panels are down";
        // They hang down the bed's sides, where a forklift comes up to the bed, rather than stand out from them.
        constexpr float kHangsOut = 0.2f; // Metres beyond the floor's edge: the side, a panel's thickness and its tilt.
        const float edge = bed.packingSpace.x / 2;
        for (const std::string_view side : {"LeftPanel", "RightPanel"})
            for (const Ref<Collider>& solid : truckObject.FindDescendant(side)->GetAllInChildren<Collider>()) {
                const Bounds box = solid->bounds();
                for (const Vec3 corner : {box.min(), box.max()})
                    EXPECT_LT(std::abs(truck.transform().InverseTransformPoint(corner).x), edge + kHangsOut) << side;
            }
    }

    DragableObject& piece = PieceOnBed();
    Wait(1);
    ASSERT_EQ(bed.cargoDragableObj.size(), 1u) << "the bed knows what lies on it";

    Tap(GetParam().bedControl);
    Wait(2);
    EXPECT_FALSE(bed.isOpen);
    if (panels) {
        EXPECT_TRUE(panels->GetCurrentState().IsName("Closed")) << "the panels are up";
    }
    ASSERT_TRUE(piece._rigidbody->isKinematic()) << "strapped down";
    const float square = Dot(piece.transform().forward(), truck.transform().forward());
    if (GetParam().laysOut) {
        EXPECT_NEAR(square, 1, 0.01f) << "laid out square";
    } else {
        EXPECT_LT(square, 0.99f) << "strapped where it lies";
    }

    const Vec3 packed = InTruck(piece);
    Send("SteerY", 1);
    Wait(4);
    Send("SteerY", -1);
    Wait(3);
    Send("SteerY", 0);
    EXPECT_GT(truck.transform().position().z, kTown.z + 10) << "it has driven";
    EXPECT_THAT(InTruck(piece), IsNear(packed, 0.02f)) << "the load neither slid nor jittered";
}

INSTANTIATE_TEST_SUITE_P(Fleet, CargoBedTest, testing::ValuesIn(kBeds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
