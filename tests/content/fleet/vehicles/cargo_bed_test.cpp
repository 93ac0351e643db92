#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/goods/product_pieces.h"
#include "content/models/products/products.h"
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

/// A vehicle of that kind with a bed, in the player's hands.
class BedFixture : public FleetTest {
protected:
    explicit BedFixture(const BedCase& kind)
        : truckObject(Place({kind.name, kind.build})), truck(*truckObject.Get<Vehicle>()),
          bed(*truckObject.GetInChildren<CargoContainer>()) {
        session.currentVehicle = truck;
        Drive(truckObject);
        Wait(1);
    }

    /// As the bed's button sends its action once a tap, and nothing on release.
    static void Tap(const std::string& action) { Send(action, 1); }

    /// That one of the catalogue's pieces, standing on the middle of the bed or so many metres ahead of it, turned a
    /// little from along it.
    DragableObject& PieceOnBed(int index = 0, float ahead = 0) {
        const Vec3 floor =
            bed.packingOrigin->TransformPoint({bed.packingSpace.x / 2, 0, bed.packingSpace.y / 2 + ahead});
        Object& piece = Template{"Piece", [index](Object& root) { goods::BuildPiece(root, index); }}.Instantiate(
            Pose{floor + kUp * 0.05f, truck.transform().rotation() * Quat::Yaw(20)});
        return *piece.Get<DragableObject>();
    }

    Vec3 InTruck(const DragableObject& piece) const {
        return truck.transform().InverseTransformPoint(piece.transform().position());
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truckObject;
    Vehicle& truck;
    CargoContainer& bed;
    /// The flatbed's panels, which the pickup has not.
    Ref<Animator> panels = truckObject.Get<Flatbed>() ? truckObject.Get<Flatbed>()->panelsAnimator : nullptr;
};

class CargoBedTest : public BedFixture, public testing::WithParamInterface<BedCase> {
protected:
    CargoBedTest() : BedFixture(GetParam()) {}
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
    // Along the bed or across it: which way round a piece is laid is for the next test.
    const Vec3 forward = piece.transform().forward();
    const float square = std::max(std::abs(Dot(forward, truck.transform().forward())),
                                  std::abs(Dot(forward, truck.transform().right())));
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

/// The way that the forks go in under a piece: along its feet, a pallet's runners or a bundle's bearers, which are the
/// lowest of its solid boxes.
Vec3 WayInUnder(const DragableObject& piece) {
    float lowest = kInfinity;
    for (const Ref<Collider>& solid : piece.colliders)
        if (solid && !solid->isTrigger()) lowest = std::min(lowest, solid->bounds().min().y);
    for (const Ref<Collider>& solid : piece.colliders)
        if (const Ref<BoxCollider> foot = solid.As<BoxCollider>();
            foot && !foot->isTrigger() && foot->bounds().min().y < lowest + 0.01f)
            return foot->size().z >= foot->size().x ? foot->transform().forward() : foot->transform().right();
    return kZero;
}

/// Each of the catalogue's pieces, by its index, on the flatbed.
class FlatbedLoadTest : public BedFixture, public testing::WithParamInterface<int> {
protected:
    FlatbedLoadTest() : BedFixture(kBeds[0]) {}
};

TEST_P(FlatbedLoadTest, AClosedBedLaysEachPieceWithItsPocketsToTheBedsSides) {
    // A forklift takes the load off from beside the bed: the forks must find the way in under each piece there, be it
    // between a pallet's runners, which run along its length, or between a bundle's bearers, which run across it.
    Tap("Platforms");
    Wait(2);
    ASSERT_TRUE(bed.isOpen);
    DragableObject& piece = PieceOnBed(GetParam());
    Wait(1);
    ASSERT_EQ(bed.cargoDragableObj.size(), 1u);
    Tap("Platforms");
    Wait(2);
    ASSERT_FALSE(bed.isOpen);
    ASSERT_TRUE(piece._rigidbody->isKinematic()) << "strapped down";
    const Vec3 wayIn = WayInUnder(piece);
    ASSERT_GT(Length(wayIn), 0.5f) << "it has feet";
    EXPECT_GT(std::abs(Dot(wayIn, truck.transform().right())), 0.99f);
    // And it lies on the floor within the bed's sides.
    for (const Ref<Collider>& solid : piece.colliders) {
        const Bounds box = solid->bounds();
        for (const Vec3 corner : {box.min(), box.max()}) {
            const Vec3 at = bed.packingOrigin->InverseTransformPoint(corner);
            EXPECT_GT(at.x, -0.01f);
            EXPECT_LT(at.x, bed.packingSpace.x + 0.01f);
        }
    }
}

/// The piece's reach across the bed, from its left side, as its solid parts lie.
std::pair<float, float> AcrossTheBed(const CargoContainer& bed, const DragableObject& piece) {
    float left = kInfinity, right = -kInfinity;
    for (const Ref<Collider>& solid : piece.colliders)
        if (solid && !solid->isTrigger())
            for (const Vec3 corner : {solid->bounds().min(), solid->bounds().max()}) {
                const float x = bed.packingOrigin->InverseTransformPoint(corner).x;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

/// The flatbed, for a load of several pieces.
class FlatbedLayoutTest : public BedFixture {
protected:
    FlatbedLayoutTest() : BedFixture(kBeds[0]) {}
};

TEST_F(FlatbedLayoutTest, APalletBesideABundleLiesAgainstTheBedsSideWhereTheForksComeUp) {
    // A pallet fills less than the bed's width beside a bundle: laid out from the bed's left, it would end short of the
    // right side, by more than the forks beside the bed reach under it.
    const auto index = [](std::string_view name) {
        const auto pieces = models::products::Pieces();
        return int(std::ranges::find(pieces, name, &models::products::Piece::name) - pieces.begin());
    };
    Tap("Platforms");
    Wait(2);
    DragableObject& bundle = PieceOnBed(index("RoofBeams"), -2);
    DragableObject& pallet = PieceOnBed(index("RoofTiles"), 2);
    Wait(1);
    ASSERT_EQ(bed.cargoDragableObj.size(), 2u);
    Tap("Platforms");
    Wait(2);
    ASSERT_FALSE(bed.isOpen);
    const auto [bundleLeft, bundleRight] = AcrossTheBed(bed, bundle);
    const auto [left, right] = AcrossTheBed(bed, pallet);
    ASSERT_LT(bundleRight - bundleLeft + right - left, bed.packingSpace.x - 0.2f) << "they leave room across the bed";
    EXPECT_TRUE(left < 0.02f || right > bed.packingSpace.x - 0.02f) << "the pallet lies against a side";
    EXPECT_TRUE(right < bundleLeft + 0.01f || left > bundleRight - 0.01f) << "beside the bundle, not on it";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FlatbedLoadTest,
                         testing::Range(0, int(models::products::Pieces().size())), [](const auto& info) {
                             return std::string(models::products::Pieces()[std::size_t(info.param)].name);
                         });

} // namespace
} // namespace bw
