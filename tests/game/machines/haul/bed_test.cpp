/*
 * Follows cargo through a flatbed's bed: pieces are set on the open floor, the bed's trigger
 * counts them, and the Platforms control packs them into the rear left corner and, after a delay,
 * fixes them to the truck. Opening the bed again releases them. The tests wait between steps
 * because counting and strapping take ticks, and they measure pieces in the bed's frame so that
 * the truck's own motion drops out. Further cases cover refused closing, teleports, restored
 * records and what the bed stops counting.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "haul_fixture.h"

namespace bw {
namespace {

class BedTest : public HaulTest {
protected:
    /// Drives the truck a quarter turn to the left, at that speed on a circle of that radius.
    void TurnLeft(Flatbed& truck, float speed, float radius) {
        // Each pose is worked out afresh from the starting one, so rounding does not build up over
        // the turn. The truck's left side keeps facing the centre.
        const Pose start = truck.transform().pose();
        const Vec3 centre = start.position + start.rotation * kLeft * radius;
        // At speed 10 on a radius of 12 this is 10 / 12 = 0.83 radians, or about 47.7 degrees, a
        // second, shared out over the ticks. The quarter turn then takes about 1.9 seconds.
        const float degreesPerTick = speed / radius * kRadToDeg / Time::kTicksPerSecond;
        for (float turned = 0; turned < 90; turned += degreesPerTick) {
            const Quat turn = Quat::Yaw(-turned);
            truck.transform().SetPose({centre + turn * (start.position - centre), turn * start.rotation});
            Tick();
        }
    }
};

TEST_F(BedTest, APalletIsPackedStrappedCarriedThroughACornerAndUnloaded) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    ASSERT_TRUE(bed.isOpen);
    // Set down away from the corner and then turned by 25 degrees, so that both the shift and the
    // straightening on closing can be seen.
    DragableObject& pallet = Pallet(OnFloor(bed, 1.4f, 2.5f));
    pallet.transform().SetRotation(Quat::Yaw(25));
    Wait(1);
    ASSERT_THAT(bed.cargoDragableObj, testing::ElementsAre(Ref<DragableObject>(pallet)));

    Press("Platforms");
    EXPECT_FALSE(bed.isOpen);
    // Checked with no wait after the press: the piece is laid out as the bed closes, while the
    // strapping comes later.
    EXPECT_THAT(InBed(bed, pallet), IsNear(Vec3{0.6f, 0, 0.6f}, 0.01f)) << "laid out in the corner";
    EXPECT_THAT(pallet.transform().forward(), IsNear(truck.transform().forward(), 0.01f));
    // The load is fixed some time after closing; 1.2 seconds is long enough for that.
    Wait(1.2f);
    ASSERT_TRUE(IsFixed(pallet));
    EXPECT_EQ(pallet.connectedVehicle.get(), static_cast<Vehicle*>(&truck));
    for (const Ref<LineRenderer>& strap : bed.lineRenderers) EXPECT_EQ(strap->points.size(), 4u) << "one strap each";

    const Vec3 packed = InBed(bed, pallet);
    // The sideways pull is speed squared over radius, 100 / 12 or about 8.3 metres per second
    // squared. ALoosePalletSlidesInTheSameCorner drives the same corner with the bed open.
    TurnLeft(truck, 10, 12); // Faster than a loose pallet holds on to.
    EXPECT_THAT(InBed(bed, pallet), IsNear(packed, 0.01f)) << "strapped down";

    Press("Platforms");
    ASSERT_TRUE(bed.isOpen);
    // The release is looked for a tick after the bed opens, not straight after the press.
    Tick();
    EXPECT_FALSE(IsFixed(pallet));
    EXPECT_FALSE(pallet.connectedVehicle);
    EXPECT_TRUE(pallet.colliders.front()->object().IsWithin(pallet.object())) << "its collider is its own again";
    for (const Ref<LineRenderer>& strap : bed.lineRenderers) EXPECT_TRUE(strap->points.empty());

    // As a forklift takes it off.
    pallet.transform().SetPosition(truck.transform().position() + kRight * 6);
    Wait(0.5f);
    EXPECT_TRUE(bed.cargoDragableObj.empty());
    EXPECT_FLOAT_EQ(bed.CargoPercentage(), 0);
}

/// A piece of that size, across, up and along its own frame, with its pockets so, and how the closed bed lays it.
struct Laying {
    const char* name;
    // The expected corner is half of the footprint as it ends up lying. A piece of 1.2 by 1 laid
    // across covers 1 across and 1.2 along, so its middle is at 0.5, 0.6. One of 1 by 2.6 laid
    // along has it at 0.5, 1.3.
    Vec3 size;
    DragableObject::Pockets pockets;
    bool across; ///< Its length lies across the bed.
    Vec2 corner; ///< Its middle, across and along from the floor's rear left corner.
};

const Laying kLayings[]{
    {"BundleAlong", {1, 0.6f, 2.6f}, DragableObject::Pockets::Across, false, {0.5f, 1.3f}},
    {"PalletAcross", {1.2f, 1, 1}, DragableObject::Pockets::Along, true, {0.5f, 0.6f}},
    // Across the bed it would stand out over the side: along it, its pockets face the cab and the tail.
    {"LongPalletAlong", {1, 1, 2.6f}, DragableObject::Pockets::Along, false, {0.5f, 1.3f}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, where it
// would otherwise print the bytes of the struct.
[[maybe_unused]] void PrintTo(const Laying& laying, std::ostream* out) { *out << laying.name; }

class BedLayingTest : public BedTest, public testing::WithParamInterface<Laying> {};

TEST_P(BedLayingTest, TheClosedBedLaysAPieceByItsPocketsWhereItFitsSo) {
    const Laying& laying = GetParam();
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    DragableObject& piece = Pallet(OnFloor(bed, 1.2f, 3), laying.size);
    // Pallet does not set the pockets, so they are set here, before the closing that reads them.
    piece.pockets = laying.pockets;
    // Ten degrees off the bed's line: the piece that belongs across must be turned most of a
    // quarter, the others merely straightened.
    piece.transform().SetRotation(truck.transform().rotation() * Quat::Yaw(10));
    Wait(1);
    Press("Platforms");
    ASSERT_FALSE(bed.isOpen);
    const Vec3 length = laying.across ? truck.transform().right() : truck.transform().forward();
    // The absolute value accepts the piece either way round: 1 is parallel to the wanted
    // direction, 0 is square to it.
    EXPECT_NEAR(std::abs(Dot(piece.transform().forward(), length)), 1, 0.01f);
    EXPECT_THAT(InBed(bed, piece), IsNear(Vec3{laying.corner.x, 0, laying.corner.y}, 0.01f));
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pieces, BedLayingTest, testing::ValuesIn(kLayings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BedTest, ALoosePalletSlidesInTheSameCorner) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    DragableObject& pallet = Pallet(OnFloor(bed, 1.2f, 3));
    Wait(1);
    const Vec3 before = InBed(bed, pallet);
    TurnLeft(truck, 10, 12);
    EXPECT_GT(Distance(InBed(bed, pallet), before), 0.1f);
}

TEST_F(BedTest, AFullBedSaysSoAndRefusesToClose) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    // Each piece spans the full width of 2.4. At 1.5 and 4.5 along, they cover 0.05 to 2.95 and
    // 3.05 to 5.95 of the 6 metres, so they do not touch and just 0.2 metres of length stays free.
    const Vec3 long_{2.4f, 0.5f, 2.9f};
    Pallet(OnFloor(bed, 1.2f, 1.5f), long_);
    Pallet(OnFloor(bed, 1.2f, 4.5f), long_);
    Wait(0.5f);
    EXPECT_EQ(Queued(NotificationTypes::NO_CARGO_SPACE), 0);
    // 2 x 6.96 / 14.4 is about 0.967: the share of floor covered, seen from above, whatever the
    // pieces' heights.
    EXPECT_NEAR(bed.CargoPercentage(), 2 * 2.4f * 2.9f / (2.4f * 6), 1e-4f);

    // Put on top of the first long piece, which is 0.5 high. The trigger counts the bricks there,
    // but no floor is left to pack them on.
    DragableObject& bricks = Product(OnFloor(bed, 1.2f, 1.5f) + kUp * 0.6f, "Bricks");
    Wait(0.5f);
    EXPECT_EQ(Queued(NotificationTypes::NO_CARGO_SPACE), 1);
    // A load that does not fit reads as 1.01, just over full, instead of the sum of its
    // footprints.
    EXPECT_FLOAT_EQ(bed.CargoPercentage(), 1.01f);
    try {
        bed.PackCargo(false);
        // Reached only when nothing was thrown.
        ADD_FAILURE() << "it fitted";
    } catch (const CargoContainer::NoCargoSpaceException& failure) {
        EXPECT_EQ(failure.CargoName(), "Bricks");
    }
    EXPECT_FLOAT_EQ(truck.GetCargoPercentage(), 1.01f);

    Press("Platforms");
    EXPECT_TRUE(bed.isOpen) << "refused";
    EXPECT_EQ(Queued(NotificationTypes::CANT_CLOSE), 1);
    // Longer than the 1.2 seconds in which a closed bed fixes its load, so a refused closing that
    // had still begun the strapping would show here.
    Wait(1.5f);
    EXPECT_FALSE(IsFixed(bricks));

    // With the bricks gone the two long pieces fit again. The wait gives the bed ticks to drop
    // them from its count before the next press.
    bricks.object().Destroy();
    Wait(0.2f);
    Press("Platforms");
    EXPECT_FALSE(bed.isOpen);
}

TEST_F(BedTest, APieceWithoutAFootprintStopsTheBedClosing) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    DragableObject& flat = Pallet(OnFloor(bed, 1.2f, 3));
    flat.packingSize = {0.05f, 0.1f};
    Wait(0.5f);
    // Counted by area, the piece would give 0.005 / 14.4, about 0.00035, which this comparison
    // would not accept as zero. Its footprint is left out altogether, yet the piece still stops
    // the bed closing.
    EXPECT_FLOAT_EQ(bed.CargoPercentage(), 0);
    Press("Platforms");
    EXPECT_TRUE(bed.isOpen);
    EXPECT_EQ(Queued(NotificationTypes::CANT_CLOSE), 1);
}

TEST_F(BedTest, PanelsAreWorkedOnlyBelowTheirSpeed) {
    Flatbed& truck = MakeFlatbed(kTown);
    // Set free so that its velocity carries it, and without gravity so that it stays at the height
    // it is lifted to below.
    truck._rigidbody->SetKinematic(false);
    truck._rigidbody->useGravity = false;
    truck.transform().Translate(kUp * 3); // Clear of the slab, so that nothing slows it.
    truck._rigidbody->SetVelocity(kForward * 3);
    Tick();
    Press("Platforms");
    EXPECT_FALSE(Bed(truck).isOpen);
    EXPECT_EQ(Queued(NotificationTypes::FORKLIFT_CARGO_ISNT_SAFE), 1);
    Press("Platforms", 0); // The button's release.
    truck._rigidbody->Stop();
    Tick();
    // The truck now stands still, so speed no longer holds the panels back. If they opened here,
    // they would be answering a release and not a press.
    Press("Platforms", 0);
    EXPECT_FALSE(Bed(truck).isOpen);
    Press("Platforms");
    EXPECT_TRUE(Bed(truck).isOpen);
}

TEST_F(BedTest, TheTutorialGoesOnAsTheBedOpensAndAsItStrapsItsLoadDown) {
    // The tutorial has to exist, at its step, before the first press, since opening the bed is
    // what moves it from 19 to 20.
    TutorialManager& tutorial = Object::Create("TutorialManager").Add<TutorialManager>();
    tutorial.currentTutorial = 19; // loading and closing, then delivering
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    ASSERT_TRUE(bed.isOpen);
    EXPECT_EQ(tutorial.currentTutorial, 20);
    Pallet(OnFloor(bed, 1.4f, 2.5f));
    Wait(1);
    Press("Platforms");
    EXPECT_EQ(tutorial.currentTutorial, 20) << "the load is not fixed until it has settled";
    Wait(1.2f);
    EXPECT_EQ(tutorial.currentTutorial, 21);
}

TEST_F(BedTest, ATeleportTakesTheLooseAndTheStrappedCargoAlong) {
    for (const bool strapped : {false, true}) {
        Flatbed& truck = MakeFlatbed(kTown);
        CargoContainer& bed = Bed(truck);
        // Opens the bed directly instead of through the control, so the press in the strapped case
        // is the one that closes it.
        bed.DisconectAllJoints();
        DragableObject& pallet = Pallet(OnFloor(bed, 1.2f, 3));
        Wait(0.5f);
        if (strapped) {
            Press("Platforms");
            Wait(1.2f);
        }
        const Vec3 before = InBed(bed, pallet);
        truck.MoveToPosition(kTown + Vec3{40, 0, 30}, Quat::Yaw(90));
        Wait(0.5f);
        // The strapped pallet keeps its place. The loose one is not kept where it lay at 1.2, 3:
        // after the move it is found laid out in the corner.
        EXPECT_LT(Distance(InBed(bed, pallet), strapped ? before : Vec3{0.6f, 0, 0.6f}), 0.05f) << strapped;
        EXPECT_THAT(bed.cargoDragableObj, testing::ElementsAre(Ref<DragableObject>(pallet))) << strapped;
        // The next pass builds its truck at the same spot and sends presses through the shared
        // steering event, so this pass's machine and pallet are cleared first.
        truck.object().DestroyNow();
        pallet.object().DestroyNow();
        Tick();
    }
}

// What the bed counts as its cargo.

TEST_F(BedTest, AnObjectLeavesWithItsLastCollider) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    DragableObject& pair = Pallet(OnFloor(bed, 1.2f, 2));
    // A second collider behind the first, out of the bed once the first is at its rear edge.
    pair.object().Child("Second").At({0, 0.5f, -1.3f}).Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
    Wait(0.5f);
    // Moving the pair from 2 to 0.5 takes the second box's middle from 0.7 to -0.8. It then spans
    // -1.05 to -0.55, wholly behind the floor's rear edge at 0.
    pair.transform().SetPosition(OnFloor(bed, 1.2f, 0.5f));
    Wait(0.3f);
    EXPECT_EQ(bed.cargoDragableObj.size(), 1u) << "one collider is still inside";
    pair.transform().SetPosition(OnFloor(bed, 1.2f, -4));
    Wait(0.3f);
    EXPECT_TRUE(bed.cargoDragableObj.empty());
}

TEST_F(BedTest, AnOpenBedForgetsWhatIsHiddenOrDestroyed) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    DragableObject& hidden = Pallet(OnFloor(bed, 0.6f, 1));
    DragableObject& destroyed = Pallet(OnFloor(bed, 0.6f, 4));
    Wait(0.5f);
    ASSERT_EQ(bed.cargoDragableObj.size(), 2u);
    hidden.object().SetActive(false); // As a site takes a counted piece.
    destroyed.object().Destroy();
    Wait(0.2f);
    // Neither pallet was moved out of the trigger, so the bed has to drop them without seeing them
    // cross its edge.
    EXPECT_TRUE(bed.cargoDragableObj.empty());
    EXPECT_TRUE(bed.cargo().empty());
}

TEST_F(BedTest, APieceThatHeldStillThroughClosingAndOpeningLeavesWhenItIsTakenOut) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    Press("Platforms");
    DragableObject& pallet = Pallet(OnFloor(bed, 1.2f, 3));
    Wait(0.5f);
    Press("Platforms");
    Wait(1.5f);
    ASSERT_TRUE(IsFixed(pallet));
    EXPECT_EQ(bed.cargoDragableObj.size(), 1u) << "still counted while its collider rides with the truck";
    Press("Platforms");
    Wait(0.3f);
    // Closing hands the pallet's collider to the truck and opening hands it back. Neither change
    // may count the pallet out or count it twice.
    EXPECT_EQ(bed.cargoDragableObj.size(), 1u);
    pallet.transform().SetPosition(truck.transform().position() + kRight * 6);
    Wait(0.3f);
    EXPECT_TRUE(bed.cargoDragableObj.empty());
}

TEST_F(BedTest, ClosingTwiceStillStrapsTheLoadDown) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    bed.DisconectAllJoints();
    DragableObject& pallet = Pallet(OnFloor(bed, 1.2f, 3));
    Wait(0.5f);
    bed.ConnectJoints();
    Wait(0.5f);
    bed.ConnectJoints();
    // This makes 1.2 seconds since the first call but 0.7 since the second. The second call must
    // not cancel the strapping or put it off beyond that.
    Wait(0.7f);
    EXPECT_TRUE(IsFixed(pallet));
}

TEST_F(BedTest, ARestoredBedFindsOnlyWhatLiesInIt) {
    Flatbed& truck = MakeFlatbed(kTown);
    CargoContainer& bed = Bed(truck);
    bed.DisconectAllJoints();
    DragableObject& aboard = Pallet(OnFloor(bed, 1.2f, 3));
    // Straight ahead of the bed, where a sweep along the bed would reach.
    DragableObject& ahead = Pallet(kTown + kForward * 20);
    Wait(0.5f);
    // A status of False restores a closed bed. Its load is fixed within 0.2 seconds here, sooner
    // than after closing by the control.
    truck.LoadVariables({{"CargoStatus", "False"}});
    Wait(0.2f);
    EXPECT_FALSE(bed.isOpen);
    EXPECT_TRUE(IsFixed(aboard));
    EXPECT_FALSE(IsFixed(ahead));
    EXPECT_THAT(bed.cargoDragableObj, testing::ElementsAre(Ref<DragableObject>(aboard)));
    // The whole record is compared, so a further saved key would fail this too.
    EXPECT_EQ(truck.SaveVariables(), (Vehicle::Variables{{"CargoStatus", "False"}}));
}

} // namespace
} // namespace bw
