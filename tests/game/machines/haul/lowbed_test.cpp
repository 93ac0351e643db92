/*
 * Stands a hand-built lowbed on the slab and checks when its lock takes hold of a machine on the
 * deck, lets it go, and what the trailer saves about it. The fixture wires lock, connector and
 * trailer once per test, and MakeMachine then sets a vehicle down with a fake wheel in each check
 * box. From there time alone closes the lock, while WorkRamp and the trailer's load call act on
 * the same lock from outside.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"
#include "haul_fixture.h"

namespace bw {
namespace {

// Matches the deck's collider: 0.4 m thick with its middle at 1.2 m, so its top lies at 1.4 m. The
// lock, the check boxes and the machines are all placed from this height.
constexpr float kDeckTop = 1.4f;
// Shared by wheels and check boxes so that they line up: a wheel 0.4 m long covers 1.0 to 1.4 m
// from the middle, inside a box 0.6 m long that covers 0.9 to 1.5 m.
constexpr float kAxleSpread = 1.2f; ///< From a machine's middle to each of its fake wheels.

/// A lowbed on its own, with a lock of two check boxes, and a ramp that its connector works.
class LowbedTest : public HaulTest {
protected:
    // The root stays inactive until lock, connector and trailer refer to one another, and is woken
    // last.
    LowbedTest() {
        Object& root = Object::Create("Lowbed").At(kTown).OnLayer(layers::kTrailer);
        root.SetActive(false);
        root.Add<Rigidbody>(6000).SetKinematic(true);
        root.Child("Deck").At({0, kDeckTop - 0.2f, 0}).Add<BoxCollider>(Vec3{2.5f, 0.4f, 12});
        Object& lockObject = root.Child("Lock").At({0, kDeckTop + 0.5f, 0});
        lockObject.Add<BoxCollider>(Vec3{2.5f, 1, 6}).SetTrigger(true);
        lock = lockObject.Add<TrailerCheckBoxes>();
        lock->canBlock = true;
        lock->loadCastPoint = root.Child("DeckPoint").At({0, kDeckTop + 0.3f, 0}).transform();
        lock->temporaryParent = root.Child("HeldColliders").transform();
        // Each box reaches from 0.05 m below the deck's top to 0.25 m above it, so a fake wheel
        // 0.2 m high resting on the deck is wholly inside.
        for (const float along : {-kAxleSpread, kAxleSpread}) {
            Object& box = root.Child("CheckBox").At({0, kDeckTop + 0.1f, along});
            box.Add<BoxCollider>(Vec3{2.5f, 0.3f, 0.6f}).SetTrigger(true);
            lock->box.push_back(box.Add<TrailerCheckBox>());
        }
        Object& pin = root.Child("Kingpin").At({0, 1.55f, 5.5f});
        auto& connector = pin.Add<TrailerConector>();
        connector.trialerRampAnimator = root.Child("Ramp").Add<Animator>();
        connector.checkBoxScript = lock;
        auto& made = root.Add<Trailer>();
        made.connector = connector;
        trailer = made;
        root.SetActive(true);
        Tick();
    }

    /// A machine standing on the deck on its two fake wheels.
    template <class Machine = Vehicle>
    Machine& MakeMachine(std::string assetName) {
        // The machine's origin is at its underside, so it rests on the deck's top; its kinematic
        // body keeps it there without any settling.
        Object& root = Object::Create("Machine").At(kTown + kUp * kDeckTop).OnLayer(layers::kVehicle);
        root.SetActive(false);
        root.Add<Rigidbody>(12000).SetKinematic(true);
        root.Child("Body").At({0, 1, 0}).Add<BoxCollider>(Vec3{2.2f, 1.5f, 3});
        auto& machine = root.Add<Machine>();
        for (const float along : {-kAxleSpread, kAxleSpread})
            machine.fakeWheelColliders.push_back(root.Child("FakeWheel")
                                                     .At({0, 0.1f, along})
                                                     .OnLayer(layers::kFakeWheelCollider)
                                                     .template Add<BoxCollider>(Vec3{2, 0.2f, 0.4f}));
        // The fixture shares ownership of the asset, as the machine is only handed its address.
        // The asset's name is the key under which the trailer saves the machine.
        auto& asset = *assets.emplace_back(std::make_shared<VehicleObject>());
        asset.name = std::move(assetName);
        machine.vehicleObject = &asset;
        root.SetActive(true);
        return machine;
    }

    /// Works the ramp as a coupled tractor's control does.
    void WorkRamp() {
        // The connector is given its tractor directly, without any coupling. Each call turns the
        // ramp the other way, so the first lowers it and the second raises it.
        trailer->connector->tractorScript = tractor;
        trailer->connector->RampUpDown();
        Wait(0.6f);
    }

    Ref<Trailer> trailer;
    Ref<TrailerCheckBoxes> lock;
    Ref<SemiTractor> tractor = Object::Create("Tractor").Add<SemiTractor>();
    std::vector<std::shared_ptr<VehicleObject>> assets;
};

TEST_F(LowbedTest, AMachineOnEveryCheckBoxIsLockedReleasedWithTheRampAndSaved) {
    Vehicle& excavator = MakeMachine("Excavator");
    Wait(0.3f);
    ASSERT_TRUE(lock->isBlocked);
    EXPECT_EQ(lock->cargo.get(), &excavator.transform());
    EXPECT_TRUE(excavator.object().IsWithin(trailer->object()));
    EXPECT_TRUE(excavator._rigidbody->isKinematic());
    EXPECT_TRUE(excavator.isTransported);
    EXPECT_FALSE(excavator.fakeWheelColliders.front()->enabled());
    EXPECT_EQ(trailer->SaveVariables(), (Vehicle::Variables{{"Excavator", "True"}}));

    WorkRamp(); // Down: it is let go.
    EXPECT_TRUE(trailer->connector->rampDown);
    EXPECT_FALSE(lock->isBlocked);
    EXPECT_FALSE(excavator.object().parent());
    EXPECT_FALSE(excavator._rigidbody->isKinematic());
    EXPECT_FALSE(excavator.isTransported);
    EXPECT_TRUE(excavator.fakeWheelColliders.front()->enabled());
    EXPECT_TRUE(excavator.GetInChildren<BoxCollider>()->object().IsWithin(excavator.object())) << "colliders back";
    EXPECT_EQ(trailer->SaveVariables(), (Vehicle::Variables{{"Excavator", "False"}}));
    // Release made the body dynamic. Holding it still again keeps both wheels in their boxes, so
    // the lock staying open cannot come from the machine having moved.
    excavator._rigidbody->SetKinematic(true);
    Wait(0.3f);
    EXPECT_FALSE(lock->isBlocked) << "not again before it has driven off";

    WorkRamp(); // Up: it is locked again.
    EXPECT_FALSE(trailer->connector->rampDown);
    EXPECT_TRUE(lock->isBlocked);
}

// Body, wheels and place are the same as for the machine that does get locked; only the type
// differs.
TEST_F(LowbedTest, ASemiTractorOnTheDeckIsNeverLocked) {
    MakeMachine<SemiTractor>("Tractor");
    Wait(0.3f);
    EXPECT_FALSE(lock->isBlocked);
}

TEST_F(LowbedTest, ARestoredLowbedLocksItsMachineAgainOnlyWhereItStands) {
    struct Case {
        const char* name;
        Vec3 offset;
        bool locked;
    };
    // The saved record says locked in both passes, so the machine's place alone decides the
    // outcome.
    for (const Case& c : {Case{"on the deck", kZero, true}, Case{"elsewhere", kRight * 30, false}}) {
        lock->canBlock = false; // Disarmed, as a restored lowbed is until the machine drives off.
        Vehicle& excavator = MakeMachine("Excavator");
        excavator.transform().Translate(c.offset);
        // Set before the load, and replaced in the second pass because the first machine is
        // destroyed by then.
        session.vehiclesList = {excavator};
        trailer->LoadVariables({{"Excavator", "True"}});
        Wait(0.2f);
        EXPECT_EQ(lock->isBlocked, c.locked) << c.name;
        // A locked machine hangs below the trailer, so it is let go before it is destroyed and the
        // next pass starts with an empty lock. In the second pass nothing is held.
        lock->UnBlockCargo();
        excavator.object().DestroyNow();
        Tick();
    }
}

} // namespace
} // namespace bw
