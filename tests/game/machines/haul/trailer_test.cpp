/*
 * Hangs a trailer by a joint on a stand, moves a kinematic tractor up to it in small steps, and
 * checks coupling, pulling, bending, loads and ramp control. The trailer must be made first, as
 * the tractor is placed from its kingpin. Backing brings the fifth wheel's trigger into the
 * kingpin's, the connector then hands the trailer's joint from the stand to the tractor, and
 * uncoupling hands it back. Two flatbed tests add a load or a pickup, and the last uses a pickup
 * alone.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/machines/trucks/pickup.h"
#include "haul_fixture.h"

namespace bw {
namespace {

// At the kingpin's height, so tractor and trailer on the same slab meet once they line up
// lengthwise.
constexpr Vec3 kFifthWheel{0, 1.55f, -2.9f};      ///< On the tractor.
// Differs from kFifthWheel in height alone, by 0.25 m, so a vertical line through one passes
// through the other.
constexpr Vec3 kLowbedFifthWheel{0, 1.8f, -2.9f}; ///< Where a lowbed rides on it.
constexpr Vec3 kKingpin{0, 1.55f, 5.5f};          ///< On the trailer.

class TrailerTest : public HaulTest {
protected:
    /// A trailer standing on its stand, with its rear on a block that slides as wheels would roll.
    Trailer& MakeTrailer(Vec3 at, bool flatbed) {
        // Placed exactly at the kingpin, so the joint starts without any strain.
        Object& stand = Object::Create("Stand").At(at + kKingpin);
        stand.Add<Rigidbody>(100).SetKinematic(true);

        CargoContainer* bed = nullptr;
        Object& root = flatbed ? TruckBody(at, bed) : Object::Create("Lowbed").At(at);
        // Puts both kinds to sleep while they are wired, since the lowbed's object is made here
        // and not by TruckBody.
        root.SetActive(false);
        root.OnLayer(layers::kTrailer);
        if (!flatbed) {
            root.Add<Rigidbody>(6000);
            root.Child("Deck").At({0, 1.2f, 0}).Add<BoxCollider>(Vec3{2.5f, 0.4f, 12});
        }
        // The joint can only pull a dynamic body; a kinematic one would ignore it and stay put.
        root.Get<Rigidbody>()->SetKinematic(false);
        // The block is 1 m high with its middle at 0.5 m, so it stands on the slab and carries the
        // rear while the joint carries the front.
        Object& rear = root.Child("Axles").At({0, 0.5f, -4});
        rear.Add<BoxCollider>(Vec3{2.5f, 1, 2}).material = {.friction = 0.02f};

        auto& joint = root.Add<ConfigurableJoint>();
        joint.anchor = kKingpin;
        // The kingpin cannot leave its partner, and pitch and roll have limits. No limit is set
        // here on turning about the vertical axis, which the bending test needs.
        joint.SetLinearMotion(JointMotion::Locked);
        joint.angularXMotion = JointMotion::Limited;
        joint.angularZMotion = JointMotion::Limited;
        joint.angularLimits = {15, 0, 5};
        joint.SetConnectedBody(stand.Get<Rigidbody>());

        Object& pin = root.Child("Kingpin").At(kKingpin);
        // With a radius of 0.5 m here and 0.3 m on the tractor, the triggers touch at 0.8 m.
        // Tractors start 1 or 2 m ahead, so none couples before it is backed up.
        pin.Add<SphereCollider>(0.5f).SetTrigger(true);
        auto& connector = pin.Add<TrailerConector>();
        connector.flatbed = flatbed;
        connector.jointOfTrailer = joint;
        connector.baseConnector = stand.Get<Rigidbody>();
        connector.cargoContainer = bed;

        auto& trailer = root.Add<Trailer>();
        trailer.joint = joint;
        trailer.connector = connector;
        trailer.cargoContainer = bed;
        root.SetActive(true);
        Tick();
        return trailer;
    }

    /// A tractor that a test drives by moving it, its fifth wheel that far ahead of the kingpin.
    SemiTractor& MakeTractor(const Trailer& trailer, float ahead) {
        const Vec3 pin = trailer.transform().TransformPoint(kKingpin);
        // Subtracting the fifth wheel's offset puts it on the kingpin, then `ahead` moves it
        // clear. For a trailer at kTown and 2 m ahead, the tractor stands 5.5 + 2.9 + 2 = 10.4 m
        // in front, and the equal heights cancel, leaving it on the slab.
        Object& root = Object::Create("Tractor").At(pin - kFifthWheel + kForward * ahead).OnLayer(layers::kVehicle);
        root.SetActive(false);
        root.Add<Rigidbody>(9000).SetKinematic(true);
        root.Child("Chassis").At({0, 0.8f, 0}).Add<BoxCollider>(Vec3{2.5f, 1.2f, 6});
        root.Child("FifthWheel").At(kFifthWheel).Tagged("TrailerConector").Add<SphereCollider>(0.3f).SetTrigger(true);
        auto& tractor = root.Add<SemiTractor>();
        root.SetActive(true);
        Tick();
        return tractor;
    }

    /// Backs the tractor onto the kingpin.
    void Back(SemiTractor& tractor, float metres) {
        // Five centimetres a tick, about 40 ticks for 2 m, lets the triggers meet gradually
        // instead of being jumped over.
        for (float moved = 0; moved < metres; moved += 0.05f) {
            tractor.transform().Translate(kBack * 0.05f);
            Tick();
        }
    }

    /// Turns the tractor about its fifth wheel, which leaves the trailer where it stands.
    void Bend(SemiTractor& tractor, float degrees) {
        // Taken once, before turning, so every step uses the same centre. The axis is vertical, so
        // a lowbed's higher fifth wheel stays in place as well.
        const Vec3 wheel = tractor.transform().TransformPoint(kFifthWheel);
        const float step = degrees > 0 ? 1.0f : -1.0f;
        // One degree a tick in either direction; the sum of the steps is compared without its
        // sign.
        for (float turned = 0; std::abs(turned) < std::abs(degrees); turned += step) {
            tractor.transform().RotateAround(wheel, kUp, step);
            Tick();
        }
    }

    // 1 when level and 0 when lying on its side; 0.98 allows a tilt of about 11 degrees.
    static float Upright(const Trailer& trailer) { return Dot(trailer.transform().up(), kUp); }
};

TEST_F(TrailerTest, TheTractorCouplesPullsAndUncouples) {
    Trailer& trailer = MakeTrailer(kTown, false);
    SemiTractor& tractor = MakeTractor(trailer, 2);
    TrailerConector& connector = *trailer.connector;
    ASSERT_FALSE(connector.conected);

    Back(tractor, 2);
    ASSERT_TRUE(connector.conected);
    EXPECT_TRUE(tractor.conected);
    EXPECT_EQ(tractor.conector.get(), &connector);
    EXPECT_EQ(trailer.joint->connectedBody(), tractor._rigidbody);
    EXPECT_FALSE(trailer._rigidbody->isKinematic());
    EXPECT_TRUE(Contains(trailer.bodiesToStop, trailer._rigidbody));

    // 120 steps of 0.05 m draw the trailer 6 m forward.
    for (int tick = 0; tick < 120; ++tick) {
        tractor.transform().Translate(kForward * 0.05f);
        Tick();
    }
    const Vec3 pin = trailer.transform().TransformPoint(kKingpin);
    EXPECT_THAT(pin, IsNear(tractor.transform().TransformPoint(kLowbedFifthWheel), 0.1f)) << "pulled along";
    EXPECT_GT(Upright(trailer), 0.99f);

    Press("TrailerDisconect");
    Tick();
    EXPECT_FALSE(connector.conected);
    EXPECT_FALSE(tractor.conected);
    EXPECT_FALSE(tractor.conector);
    EXPECT_EQ(trailer.joint->connectedBody(), connector.baseConnector);
    EXPECT_TRUE(trailer._rigidbody->isKinematic()) << "it stands where it was left";
}

TEST_F(TrailerTest, ItStaysCoupledAndUprightAtARightAngleAndGivesBeyond110Degrees) {
    Trailer& trailer = MakeTrailer(kTown, false);
    SemiTractor& tractor = MakeTractor(trailer, 1);
    Back(tractor, 1);
    ASSERT_TRUE(tractor.conected);
    Bend(tractor, 90);
    Wait(0.5f);
    EXPECT_TRUE(trailer.connector->conected);
    EXPECT_GT(Upright(trailer), 0.98f) << "no flip";
    // Bends add up: 90 and 19 make 109 degrees, and the 3 below make 112, so the coupling must
    // give somewhere between.
    Bend(tractor, 19);
    EXPECT_TRUE(trailer.connector->conected) << "109 degrees";
    Bend(tractor, 3);
    EXPECT_FALSE(trailer.connector->conected) << "112 degrees";
    EXPECT_FALSE(tractor.conected);
    EXPECT_GT(Upright(trailer), 0.98f);
}

TEST_F(TrailerTest, TheRampControlOfAFlatbedTrailerWorksItsBedOnly) {
    Trailer& trailer = MakeTrailer(kTown, true);
    SemiTractor& tractor = MakeTractor(trailer, 1);
    Back(tractor, 1);
    ASSERT_TRUE(tractor.conected);
    CargoContainer& bed = *trailer.cargoContainer;
    EXPECT_EQ(bed.vehicle.get(), static_cast<ConnectingVehicle*>(&tractor))
        << "the load is the tractor's to answer for";
    // The middle of a floor 2.4 m wide and 6 m long.
    DragableObject& pallet = Pallet(OnFloor(bed, 1.2f, 3));
    Press("TrailerRampOpenCloses");
    ASSERT_TRUE(bed.isOpen);
    Wait(0.5f);
    Press("TrailerRampOpenCloses");
    EXPECT_FALSE(bed.isOpen);
    // Closing does not strap the load at once, so the test gives it time before looking.
    Wait(1.2f);
    ASSERT_TRUE(IsFixed(pallet));
    EXPECT_EQ(pallet.connectedVehicle.get(), static_cast<Vehicle*>(&tractor));

    // Uncoupling leaves the load strapped to the trailer, and clears the request that a lowbed would act on.
    Press("TrailerDisconect");
    Tick();
    EXPECT_FALSE(tractor.rampTriger);
    EXPECT_TRUE(IsFixed(pallet));
    EXPECT_FALSE(pallet.connectedVehicle) << "no longer the tractor's";
    EXPECT_FALSE(bed.vehicle);
}

TEST_F(TrailerTest, AParkedMachineIgnoresTheRampControl) {
    Trailer& trailer = MakeTrailer(kTown, true);
    SemiTractor& tractor = MakeTractor(trailer, 1);
    Back(tractor, 1);
    // Set 20 m aside, as the control reaches every vehicle while the two must not touch.
    Pickup& pickup = MakeTruck<Pickup>(kTown + kRight * 20);
    struct Case {
        const char* name;
        bool tractorPaused, pickupPaused;
        bool trailerOpens, pickupOpens;
    };
    for (const Case& c : {Case{"the tractor is driven", false, true, true, false},
                          Case{"the pickup is driven", true, false, false, true}}) {
        // Both beds start each case closed. The control toggles, so a bed left open by the first
        // case would otherwise spoil what the second one shows.
        trailer.cargoContainer->ConnectJoints();
        pickup.cargoContainer->ConnectJoints();
        tractor.isPaused = c.tractorPaused;
        pickup.isPaused = c.pickupPaused;
        Press("TrailerRampOpenCloses");
        EXPECT_EQ(trailer.cargoContainer->isOpen, c.trailerOpens) << c.name;
        EXPECT_EQ(pickup.cargoContainer->isOpen, c.pickupOpens) << c.name;
    }
}

TEST_F(TrailerTest, ASleepingTrailerCoupledAfterALoadStaysStill) {
    Trailer& trailer = MakeTrailer(kTown, false);
    // The body and the flag are set by hand before coupling, to put the trailer in the state of
    // one asleep after a load. An awake trailer stays dynamic when coupled.
    trailer._rigidbody->SetKinematic(true);
    trailer.pausedBodies = true;
    SemiTractor& tractor = MakeTractor(trailer, 1);
    Back(tractor, 1);
    ASSERT_TRUE(tractor.conected);
    EXPECT_TRUE(trailer._rigidbody->isKinematic()) << "its wheels are off until it wakes";
}

TEST_F(TrailerTest, ATractorSoldWhileItPullsLeavesTheTrailerOnItsStand) {
    Trailer& trailer = MakeTrailer(kTown, false);
    SemiTractor& tractor = MakeTractor(trailer, 1);
    Back(tractor, 1);
    ASSERT_TRUE(trailer.connector->conected);
    // The tractor goes without uncoupling first, so the connector itself has to notice and give
    // the joint back to the stand.
    tractor.object().Destroy();
    Tick(2);
    EXPECT_FALSE(trailer.connector->conected);
    EXPECT_EQ(trailer.joint->connectedBody(), trailer.connector->baseConnector);
}

TEST_F(TrailerTest, APickupClosesOnWhatWasSetDownSinceItsLastPacking) {
    Pickup& pickup = MakeTruck<Pickup>(kTown);
    CargoContainer& bed = *pickup.cargoContainer;
    // Packing now covers the first 3 m from the rear. The pallet, 1.2 m long, first stands at 3.9
    // to 5.1 m, outside it, and is then moved to 0.9 to 2.1 m, inside.
    bed.packingSpace = {HaulTest::kFloor.x, 3}; // The front half of the bed is no floor to pack on.
    bed.DisconectAllJoints();
    DragableObject& pallet = Pallet(OnFloor(bed, 1.2f, 4.5f));
    Wait(0.5f);
    // As a crane sets it down, within the trigger all the while.
    pallet.transform().SetPosition(OnFloor(bed, 1.2f, 1.5f));
    Wait(0.5f);
    Press("TrailerRampOpenCloses");
    EXPECT_FALSE(bed.isOpen);
    Wait(1.2f);
    EXPECT_TRUE(IsFixed(pallet));
    // Exactly one entry: the pallet is neither missed nor listed twice after its move.
    EXPECT_THAT(bed.cargoDragableObj, testing::ElementsAre(Ref<DragableObject>(pallet)));

    // Nothing was saved about the bed, and restoring must still end with it closed.
    pickup.LoadVariables({});
    Wait(0.2f);
    EXPECT_FALSE(bed.isOpen) << "a restored pickup comes back closed";
    EXPECT_TRUE(IsFixed(pallet)) << "with its load strapped down";
}

} // namespace
} // namespace bw
