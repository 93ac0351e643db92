#include "../fleet_fixture.h"
#include "content/fleet/excavators/excavators.h"
#include "content/fleet/trailers.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/fleet/trucks.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

namespace bw {
namespace {

constexpr Vec3 kFifthWheel{0, 1.55f, -2.9f}; ///< On the tractor.

struct TrailerCase {
    const char* name;
    Template::Builder build;
};

const TrailerCase kTrailers[]{{"FlatbedTrailer", fleet::BuildFlatbedTrailerVehicle},
                              {"LowbedTrailer", fleet::BuildLowbedTrailerVehicle}};

class SemiTrailerTest : public FleetTest, public testing::WithParamInterface<TrailerCase> {
protected:
    SemiTrailerTest() {
        session.isGUILoaded = true; // The level has started: coupling sets the joint's anchor on the fifth wheel.
        using namespace layers;     // What stands on a deck, as the session has it.
        session.vehiclesMask = LayerMask{kVehicle, kWheel, kWorkingWheels, kTrailer, kTraffic, kTool, kDiggingTool, kProduct};
        session.currentVehicle = tractor;
        Drive(tractorObject);
        Wait(1);
    }

    /// As the HUD's gear lever sets it.
    void Gear(bool reverse) { tractor.input->reverse = reverse; }

    /// Holds the throttle, and steers, for that long or until the trailer couples.
    void Hold(float throttle, float steer, float seconds) {
        Send("SteerY", throttle);
        Send("SteerX", steer);
        Wait(seconds);
        Send("SteerX", 0);
        Send("SteerY", 0);
    }

    /// Backs the tractor under the kingpin, and stops there.
    bool BackUnder() {
        Gear(true);
        Send("SteerY", 0.4f);
        for (int tick = 0; tick < 60 * 15 && !connector.conected; ++tick) Tick();
        Send("SteerY", -1);
        Wait(1);
        Send("SteerY", 0);
        Gear(false);
        return connector.conected;
    }

    /// From the kingpin's foot to the fifth wheel's plate, on which it rests.
    float KingpinGap() const {
        return Distance(connector.transform().position(), tractor.transform().TransformPoint(kFifthWheel));
    }

    float Upright() const { return Dot(trailer.transform().up(), kUp); }

    GameController& session = Object::Create("Session").Add<GameController>();
    Object& trailerObject = Place({GetParam().name, GetParam().build});
    Trailer& trailer = *trailerObject.Get<Trailer>();
    TrailerConector& connector = *trailer.connector;
    // Its fifth wheel four metres ahead of the kingpin, facing away from the trailer.
    Object& tractorObject =
        Place({"SemiTractor", fleet::BuildSemiTractorVehicle}, kTown + Vec3{0, 0, -kFifthWheel.z + 4});
    SemiTractor& tractor = *tractorObject.Get<SemiTractor>();
};

TEST_P(SemiTrailerTest, TheTractorBacksUnderTheTrailerPullsItRoundACornerReversesAndLeavesItStanding) {
    ASSERT_FALSE(connector.conected);
    EXPECT_TRUE(trailer._rigidbody->isKinematic()) << "uncoupled, it stands";
    Gear(true);
    Send("SteerY", 0.4f);
    for (int tick = 0; tick < 60 * 15 && !connector.conected; ++tick) Tick();
    Send("SteerY", 0);
    ASSERT_TRUE(connector.conected);
    EXPECT_TRUE(tractor.conected);
    EXPECT_FALSE(trailer._rigidbody->isKinematic());

    Gear(false);
    const Vec3 start = trailer.transform().position();
    Hold(1, 0, 6);
    EXPECT_GT(Distance(trailer.transform().position(), start), 10) << "pulled along";
    EXPECT_LT(KingpinGap(), 0.3f) << "on the fifth wheel";
    EXPECT_GT(Upright(), 0.98f);

    Hold(0.6f, 1, 6);
    EXPECT_TRUE(connector.conected) << "round a corner";
    EXPECT_LT(KingpinGap(), 0.3f);
    EXPECT_GT(Upright(), 0.95f);
    Hold(-1, 0, 3);

    Gear(true);
    const Vec3 before = trailer.transform().position();
    Hold(0.4f, 0, 3);
    EXPECT_TRUE(connector.conected) << "backed";
    EXPECT_GT(Distance(trailer.transform().position(), before), 1);
    Hold(-1, 0, 2);

    Send("TrailerDisconect", 1);
    Tick();
    EXPECT_FALSE(connector.conected);
    EXPECT_FALSE(tractor.conected);
    EXPECT_TRUE(trailer._rigidbody->isKinematic());
    Gear(false);
    const Vec3 left = trailer.transform().position();
    Hold(1, 0, 3);
    EXPECT_GT(KingpinGap(), 3) << "the tractor drove off alone";
    EXPECT_THAT(trailer.transform().position(), IsNear(left, 0.05f)) << "the trailer stands where it was left";
}

TEST_P(SemiTrailerTest, ATractorRestoredOverTheKingpinCouplesAgain) {
    // As a restart puts both back where they were saved, coupled.
    tractorObject.Destroy();
    Tick();
    Object& restored = Place({"SemiTractor", fleet::BuildSemiTractorVehicle}, kTown + Vec3{0, 0, -kFifthWheel.z});
    session.currentVehicle = restored.Get<SemiTractor>();
    Tick(3);
    EXPECT_TRUE(connector.conected);
    EXPECT_TRUE(restored.Get<SemiTractor>()->conected);
    EXPECT_FALSE(trailer._rigidbody->isKinematic());
}

/// The same, for trailers with ramps.
class LowbedRampTest : public SemiTrailerTest {};

TEST_P(LowbedRampTest, AMachineComingDownIntoTheWellIsLockedOnlyOnceItRestsOnTheDeck) {
    ASSERT_TRUE(BackUnder());
    // As if it came off the higher rear deck: its pads pass through the check boxes on the way down.
    const Vec3 well = trailer.transform().TransformPoint(Vec3{0, 0.95f, -6.2f} + fleet::kModelOffset);
    Object& machine = fleet::CompactExcavatorMachine().Instantiate(
        Pose{well + Vec3{0, fleet::kPivotHeight + 0.4f, 0}, trailer.transform().rotation()});
    Wait(3);
    ASSERT_TRUE(connector.checkBoxScript->isBlocked);
    EXPECT_LT(machine.transform().position().y - well.y, fleet::kPivotHeight + 0.08f)
        << "it is carried on the deck, not held above it";
}

TEST_P(LowbedRampTest, TheRampControlLowersTheRampsToClimbAndRaisesThem) {
    ASSERT_TRUE(BackUnder());
    const auto climbable = [&] {
        return std::ranges::all_of(connector.rampColliders, [](const Ref<Collider>& ramp) { return ramp->enabled(); });
    };
    EXPECT_FALSE(climbable()) << "folded, the ramps are not in the way";

    Send("TrailerRampOpenCloses", 1);
    Wait(4);
    EXPECT_TRUE(connector.rampDown);
    EXPECT_TRUE(connector.trialerRampAnimator->GetCurrentState().IsName("Down"));
    EXPECT_TRUE(climbable());
    // Lowered, they reach back from the rear deck's edge down to the ground behind the trailer, not over the deck.
    constexpr float kRearEdge = -12.2f, kRearTop = 1.25f + fleet::kModelOffset.y;
    const Vec3 ramp = trailer.transform().InverseTransformPoint(connector.rampColliders.front()->transform().position());
    EXPECT_LT(ramp.z, kRearEdge - 0.8f) << "the ramps' middle lies behind the trailer";
    EXPECT_LT(ramp.y, kRearTop - 0.4f) << "and halfway down to the ground";

    Send("TrailerRampOpenCloses", 1);
    Wait(4);
    EXPECT_FALSE(connector.rampDown);
    EXPECT_TRUE(connector.trialerRampAnimator->GetCurrentState().IsName("Up"));
    EXPECT_FALSE(climbable());
    EXPECT_TRUE(connector.conected);
}

TEST_P(LowbedRampTest, AnExcavatorInTheWellIsLockedAsTheRampsRiseCarriedAndReleasedAsTheyFall) {
    ASSERT_TRUE(BackUnder());
    Send("TrailerRampOpenCloses", 1);
    Wait(4);
    ASSERT_TRUE(connector.rampDown);
    // As if it had climbed the ramps, in the middle of the well.
    const Vec3 well = trailer.transform().TransformPoint(Vec3{0, 0.95f, -6.2f} + fleet::kModelOffset);
    Object& machine = fleet::CompactExcavatorMachine().Instantiate(
        Pose{well + Vec3{0, fleet::kPivotHeight + 0.05f, 0}, trailer.transform().rotation()});
    Vehicle& excavator = *machine.Get<Vehicle>();
    Wait(2);
    TrailerCheckBoxes& lock = *connector.checkBoxScript;
    ASSERT_TRUE(lock.trigg);
    const LowbedExcavatorTrigger& widener = *lock.trigg;
    const auto widths = [&] {
        std::vector<float> metres;
        for (const Ref<BoxCollider>& box : {widener.rampColl, widener.lowbedColl1, widener.lowbedColl2})
            metres.push_back(box->size().x * box->transform().worldScale().x);
        return metres;
    };
    using testing::FloatNear;
    const auto narrow = testing::ElementsAre(FloatNear(2.9f, 0.01f), FloatNear(2.5f, 0.01f), FloatNear(2.5f, 0.01f));
    const auto wide = testing::ElementsAre(FloatNear(3.77f, 0.01f), FloatNear(3.25f, 0.01f), FloatNear(3.25f, 0.01f));

    Send("TrailerRampOpenCloses", 1);
    Wait(4);
    ASSERT_TRUE(lock.isBlocked) << "raising the ramps locks the machine";
    EXPECT_THAT(widths(), narrow) << "a locked machine needs no wider ramp";
    EXPECT_TRUE(excavator.isTransported);
    const Vec3 carried = trailer.transform().InverseTransformPoint(machine.transform().position());
    Hold(1, 0, 6);
    Hold(-1, 0, 3);
    EXPECT_GT(Distance(trailer.transform().position(), well), 5) << "it was pulled along, heavy as it is";
    EXPECT_THAT(trailer.transform().InverseTransformPoint(machine.transform().position()), IsNear(carried, 0.05f))
        << "the machine rode in the well";

    Send("TrailerRampOpenCloses", 1);
    Wait(4);
    EXPECT_FALSE(lock.isBlocked) << "lowering the ramps lets it go";
    EXPECT_FALSE(excavator.isTransported);
    EXPECT_THAT(widths(), wide) << "the ramp and both decks widen for its tracks to drive off";
}

// The tracks climb 25 degrees on firm ground: the ramps' slope, their width and the deck's edge above them must let
// either machine up them on its controls alone, over the rear deck and down into the well, and back off again.
TEST_P(LowbedRampTest, EitherExcavatorDrivesUpTheLoweredRampsIsLockedInTheWellAndBacksOffOnceReleased) {
    ASSERT_TRUE(BackUnder());
    Send("TrailerRampOpenCloses", 1);
    Wait(4);
    ASSERT_TRUE(connector.rampDown);
    Leave(tractorObject);
    session.isGameLoaded = session.isAllDataLoaded = true; // A released machine wakes, as in a loaded level.
    constexpr float kWellTop = 0.95f, kWellRear = -8.8f, kRearTop = 1.25f;
    const TrailerCheckBoxes& lock = *connector.checkBoxScript;
    const auto local = [&](Vec3 world) {
        return trailer.transform().InverseTransformPoint(world) - fleet::kModelOffset;
    };
    for (Template (*build)() : {fleet::CompactExcavatorMachine, fleet::HeavyExcavatorMachine}) {
        const Template machineTemplate = build();
        SCOPED_TRACE(machineTemplate.name());
        // On the ground behind the ramps' foot, facing up them.
        const Vec3 behind = trailer.transform().TransformPoint(Vec3{0, 0, -22} + fleet::kModelOffset);
        Object& machine =
            machineTemplate.Instantiate(Pose{behind + Vec3{0, fleet::kPivotHeight, 0}, trailer.transform().rotation()});
        Excavator& excavator = *machine.Get<Excavator>();
        session.currentVehicle = excavator;
        Wait(1);
        Drive(machine);
        // The bucket rides low ahead of the tracks: the arm tucks in and the boom lifts it clear of the ramps.
        excavator.ReceiveInput("ChangeMode", 1);
        excavator.ReceiveInput("SmallArm", -1);
        Wait(3);
        excavator.ReceiveInput("SmallArm", 0);
        excavator.ReceiveInput("BigArm", -1);
        for (float held = 0; held < 6 && local(excavator.scoop->endOfScoop->position()).y < 3.2f; held += 1.0f / 60)
            Tick();
        excavator.ReceiveInput("BigArm", 0);
        excavator.ReceiveInput("ChangeMode", -1);

        Send("SteerY", 1);
        float seconds = 0, highest = 0, widest = 0;
        for (; seconds < 30 && !lock.isBlocked; seconds += 1.0f / 60) {
            Tick();
            const Vec3 at = local(machine.transform().position());
            highest = std::max(highest, at.y - fleet::kPivotHeight);
            widest = std::max(widest, std::abs(at.x));
        }
        Send("SteerY", 0);
        Wait(1);
        const Vec3 inWell = local(machine.transform().position());
        EXPECT_TRUE(lock.isBlocked) << "up the ramps, over the rear deck and locked in the well in " << seconds << " s";
        EXPECT_GT(inWell.z, kWellRear) << "its middle past the rear deck";
        EXPECT_NEAR(highest, kRearTop, 0.2f) << "metres up: on the rear deck, never fallen off it";
        EXPECT_NEAR(inWell.y - fleet::kPivotHeight, kWellTop, 0.25f) << "down in the well";
        EXPECT_LT(widest, 0.7f) << "metres that it drifted sideways on the way, within the ramps";
        // Raised and lowered, the ramps let a locked machine go again.
        Leave(machine);
        Drive(tractorObject);
        for (int press = 0; press < 2; ++press) Send("TrailerRampOpenCloses", 1), Wait(4);
        Leave(tractorObject);
        EXPECT_FALSE(lock.isBlocked);
        Drive(machine);
        Send("SteerY", -1);
        for (seconds = 0; seconds < 30 && local(machine.transform().position()).z > -20; seconds += 1.0f / 60) Tick();
        Send("SteerY", 0);
        Wait(2);
        EXPECT_LT(local(machine.transform().position()).z, -20) << "backed down the ramps in " << seconds << " s";
        EXPECT_NEAR(machine.transform().position().y, kTown.y + fleet::kPivotHeight, 0.15f) << "on the ground";
        Leave(machine);
        machine.Destroy();
        Tick();
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, SemiTrailerTest, testing::ValuesIn(kTrailers),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Fleet, LowbedRampTest, testing::Values(kTrailers[1]),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
