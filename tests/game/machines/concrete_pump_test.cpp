/*
 * Checks a concrete pump in three situations: folding its boom down, coupling with a mixer's chute
 * at the hopper and carrying a load on its hook. The fixture builds both trucks, and ChuteAt moves
 * the mixer so that its tagged chute enters or leaves the hopper's trigger. While they are
 * coupled, the mixer's pour point hangs from the hopper's target, and afterwards it returns to the
 * chute. The session's current vehicle matters too, because a chute that leaves is let go only
 * when the pump is no longer driven.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/cement_pomp_activator.h"
#include "game/machines/concrete/chute.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/game_controller.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A pump with its hopper's trigger at the origin, and a mixer whose unfolded chute can be moved in and out of it.
class PumpTest : public EngineTest {
protected:
    PumpTest() {
        session = Object::Create("Session").Add<GameController>();
        Object& truck = Object::Create("Pump").Hidden().At({0, 0, -6});
        truck.Add<Rigidbody>(20000).useGravity = false;
        // The truck stands at z = -6 and the hopper 6 ahead of it, which puts the trigger at the
        // origin, where ChuteAt({0, 0, 0}) brings the chute's base.
        Object& hopper = truck.Child("Hopper").At({0, 0, 6});
        hopper.Add<BoxCollider>(Vec3{2, 2, 2}).SetTrigger(true);
        auto& activator = hopper.Add<CementPompActivator>();
        activator.targetToDir = truck.Child("HoseEnd").At({0, 20, 10});
        pump = truck.Add<CementPomp>();
        pump->downingSpeed = 0.5f;
        truck.SetActive(true);
        session->currentVehicle = pump;

        // Starts 20 away, well outside the trigger, which reaches 1 from the origin.
        Object& mixerObject = Object::Create("Mixer").Hidden().At({0, 0, 20});
        mixerObject.Add<Rigidbody>(8000).useGravity = false;
        Object& out = mixerObject.Child("ChuteBase");
        out.tag = "CementMixerOut";
        out.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
        auto& control = out.Add<ChuteControl>();
        Object& segment = out.Child("Segment").At({0, 0, -1});
        lip = segment.Child("Lip").At({0, 0, -1});
        auto& chute = segment.Add<Chute>();
        chute.cc = control;
        control.last = chute;
        control.currChuteIndex = 1; // Unfolded.
        auto& dropper = lip->Child("PourPoint").Add<CementDropper>();
        mixer = mixerObject.Add<ConcreteMixer>();
        mixer->dropper = dropper;
        // A place other than the lip, so that a test can tell which of the two the pour point was
        // given back to.
        mixer->defaultDropperParent = out.Child("Rest").transform();
        mixer->chuteControl = control;
        mixerObject.SetActive(true);
        Tick(2);
    }
    void ChuteAt(Vec3 at) {
        mixer->transform().SetPosition(at);
        // The trigger reports entering and leaving through the physics steps, so a move shows its
        // effect only after some ticks.
        Tick(2);
    }
    CementPompActivator& Hopper() { return *pump->GetInChildren<CementPompActivator>(); }
    Ref<Object> PourPointParent() const { return mixer->dropper->object().parent(); }

    Ref<GameController> session;
    Ref<CementPomp> pump;
    Ref<ConcreteMixer> mixer;
    Ref<Object> lip;
};

TEST_F(PumpTest, AFoldDownRunsOnceHoweverOftenTheModeIsPressedAndEndsInDriving) {
    pump->ReceiveInput("ChangeMode", 1);
    ASSERT_TRUE(pump->isWorking);
    // The booms get angles to fold back from, so the fold-down takes time and the repeated presses
    // fall into it.
    pump->tempBoom2Rot = 0.6f;
    pump->tempBoom5Rot = 0.3f;
    // Both directions are pressed, since neither may restart or turn back a fold-down that is
    // under way.
    for (const float press : {-1.f, -1.f, 1.f, -1.f}) {
        pump->ReceiveInput("ChangeMode", press);
        Tick(3);
    }
    EXPECT_TRUE(WaitUntil([&] { return !pump->isWorking; }, 10));
    // A second fold-down would start only after the first has ended, so the state is checked again
    // after a pause.
    Wait(2);
    EXPECT_FALSE(pump->isWorking) << "a second fold-down would have put it back to work";
    EXPECT_EQ(pump->tempBoom2Rot, 0);
    EXPECT_EQ(pump->tempBoom5Rot, 0);
}

TEST_F(PumpTest, TheHopperHoldsOneChuteAndGivesThePourPointBackToTheUnfoldedLip) {
    ChuteAt({0, 0, 0});
    ASSERT_TRUE(mixer->isConnectedToPomp);
    EXPECT_EQ(pump->connectedCementMixer, mixer);
    EXPECT_EQ(PourPointParent(), Hopper().targetToDir);

    // Another thing in the hopper changes nothing.
    Object& car = Object::Create("Car").At({0, 0, 0.5f});
    car.Add<Rigidbody>(1000).useGravity = false;
    car.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
    Tick(2);
    car.Destroy();
    Tick(2);
    EXPECT_TRUE(mixer->isConnectedToPomp);

    // The chute leaves while the pump is driven: the mixer stays, and its return only cancels the wait.
    ChuteAt({0, 0, 20});
    EXPECT_TRUE(Hopper().waitingToDisconnect);
    ChuteAt({0, 0, 0});
    EXPECT_FALSE(Hopper().waitingToDisconnect);
    // The hopper still holds the same dropper, so the return did not couple the mixer anew to
    // something else.
    EXPECT_EQ(Hopper().dirObject, mixer->dropper);

    ChuteAt({0, 0, 20});
    // The chute has left and the hopper is waiting; the change of driven vehicle is what completes
    // the disconnection.
    session->currentVehicle = mixer;
    Tick(2);
    EXPECT_FALSE(mixer->isConnectedToPomp);
    EXPECT_EQ(PourPointParent(), lip) << "back at the lip of the unfolded chute";
    EXPECT_EQ(mixer->dropper->connectedVehicle, mixer->dropper->motherVehicle);
}

} // namespace
} // namespace bw

namespace bw {
namespace {

/// What hangs on the pump's hook goes along with it, where it hung from the pump, whether the pump is sent elsewhere
/// or its joints are set back.
TEST_F(PumpTest, TheLoadOnTheHookGoesAlongWhenThePumpIsMovedOrItsJointsAreReset) {
    // Relative to the pump at z = -6 this is (0, 15, 2) in the world, straight above the crate's
    // eye at (0, 12, 2).
    Object& hook = pump->object().Child("Hook").At({0, 15, 8});
    hook.Add<Rigidbody>(50).SetKinematic(true);
    pump->connector = hook.Add<JointConnector>();
    Object& crate = Object::Create("Crate").Hidden().At({0, 11, 2});
    crate.Add<Rigidbody>(200).useGravity = false;
    auto& eye = crate.Child("Eye").At({0, 1, 0}).Add<Rigidbody>(1);
    eye.SetKinematic(true);
    auto& load = crate.Add<DragableObject>();
    load.toConnect = eye;
    crate.SetActive(true);
    Tick();
    ASSERT_TRUE(pump->connector->Connect(load, eye));
    const Transform& frame = pump->transform();
    // Kept in the pump's own frame, about (0, 11, 8), so that it can be compared wherever the pump
    // stands and however it is turned.
    const Vec3 hanging = frame.InverseTransformPoint(crate.transform().position());

    Object& bay = Object::Create("Bay").At({120, 0, 40});
    // The quarter turn matters: a load that was only shifted along with the pump, and not turned
    // about it, would end up in the wrong place.
    bay.transform().SetRotation(Quat::Yaw(90));
    pump->MoveToPosition(bay.transform());
    // The pump may stop up to 2 m from the bay, but the crate is measured against the pump and
    // must match closely.
    EXPECT_LT(Distance(frame.position(), bay.transform().position()), 2) << "the pump is at the bay";
    EXPECT_LT(Distance(frame.InverseTransformPoint(crate.transform().position()), hanging), 0.01f)
        << "the crate hangs where it hung, turned with the pump";
    // A dot product above 0.999 allows a difference of about 2.5 degrees between the two
    // directions.
    EXPECT_GT(Dot(crate.transform().forward(), frame.forward()), 0.999f);

    pump->ResetJoints();
    Tick();
    EXPECT_EQ(pump->connector->curDragableProduct, Ref<DragableObject>(load)) << "and stays on the hook";
    // The tolerance is wider than after the move, because a tick has passed in which the joint may
    // have shifted the crate a little.
    EXPECT_LT(Distance(frame.InverseTransformPoint(crate.transform().position()), hanging), 0.05f);
}

} // namespace
} // namespace bw
