/*
 * Pours concrete from a mixer onto a slab and checks when it lands, when it stops, why a pour is
 * refused and what happens when the drum runs dry. The fixture builds the slab, the tagged box
 * that marks the site and the truck with its chute and dropper, then makes the mixer the driven
 * vehicle. One control both starts and ends a pour. The drum's cargo is compared with the slab's
 * vertex heights and received cargo, and refusals are counted by their notifications.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/ground/pit_fixture.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/concrete/chute.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr Layer kTriggers{12}; ///< Off the pour ray's layers.

/// A mixer floating 2 m over the middle of a slab 10 m square, inside the site's foundation box, and driven.
class MixerTest : public EngineTest {
protected:
    MixerTest() {
        Object::Create("Session").Add<GameController>().isGameLoaded = true;

        Object& slabObject = Object::Create("Slab").Turned({-90, 0, 0});
        // Eleven vertices a side make ten cells, one for each metre of the slab.
        const auto mesh = GridMesh(11, 11);
        slabObject.Add<MeshRenderer>(mesh);
        slabObject.Add<MeshCollider>(mesh);
        slab = slabObject.Add<ConcreteGround>();
        slab->allVertsAvailable = true;

        // The box is centred at a height of 2 and is 6 high, so it spans -1 to 5 and holds both
        // the slab and the mixer; sideways it ends at 5.
        Object& foundation = Object::Create("Foundation").At({0, 2, 0});
        foundation.tag = "ConcreteFoundation";
        foundation.SetLayer(kTriggers);
        foundation.Add<BoxCollider>(Vec3{10, 6, 10}).SetTrigger(true);

        Object& truck = Object::Create("Mixer").Hidden().At({0, 2, 0});
        truck.Add<Rigidbody>(1000).useGravity = false;
        Object& chute = truck.Child("Chute");
        auto& control = chute.Add<ChuteControl>();
        Object& rest = truck.Child("Rest");
        Object& pourPoint = rest.Child("PourPoint");
        pourPoint.SetLayer(kTriggers);
        pourPoint.Add<BoxCollider>(Vec3{0.2f, 0.2f, 0.2f});
        auto& dropper = pourPoint.Add<CementDropper>();
        // The slab keeps the default layer, the one the dropper aims at. The pour point's own box
        // and the foundation are on kTriggers and so can't be taken for the ground.
        dropper.targetLayer = kDefaultLayer;
        pourPoint.Add<ParticleSystem>();

        auto& made = truck.Add<ConcreteMixer>();
        made.dropper = dropper;
        made.defaultDropperParent = rest.transform();
        made.chuteControl = control;
        made.cementOffsetPerChute = {0.1f, 0.5f, 0.8f};
        made.cementExpansionSpeed = 1;
        made.maxCargo = 2000;
        made.maxCargoWeight = 1e9f;
        made.maxUnloadingSpeed = 200;
        made.unloadingParticleSystem = pourPoint.Get<ParticleSystem>();
        mixer = made;
        truck.SetActive(true);
        GameController::Instance()->currentVehicle = mixer;
        // A press before the dropper has noticed the site would be refused, so the setup ends only
        // when both are ready. A failure here is reported, but the test's body still runs.
        EXPECT_TRUE(WaitUntil([&] { return slab->isReady && dropper.isOnConstructionSite; }, 2));
    }

    void Press() { mixer->ReceiveInput("Cargo", 1); }
    static int Sent(NotificationTypes type) {
        int count = 0;
        // Each comparison adds 1 for a match and 0 otherwise.
        for (const auto& record : QLNotifications2::Instance().GetNotifications())
            count += record->notificationType == type;
        return count;
    }
    // A sum of vertex heights, not a true volume; it serves only to tell an untouched slab from
    // one with concrete on it.
    float SlabVolume() const {
        float sum = 0;
        for (const Vec3& vertex : slab->verts) sum += vertex.z;
        return sum;
    }

    Ref<ConcreteGround> slab;
    Ref<ConcreteMixer> mixer;
};

TEST_F(MixerTest, ConcreteLandsOnceTheStreamHasRunDownTheChuteAndStopsWhenTheStreamHasRunOut) {
    mixer->ReceiveLoad(400);
    ASSERT_EQ(mixer->cargo(), 400);
    mixer->ReceiveInput("Cargo", 0);
    EXPECT_FALSE(mixer->unloading) << "a control at rest pours nothing";

    Press();
    EXPECT_TRUE(mixer->unloading);
    // Ten ticks are too short for the stream to reach the end of the chute, so neither drum nor
    // slab may have changed.
    Tick(10);
    EXPECT_EQ(mixer->cargo(), 400) << "the stream is still on the chute";
    EXPECT_EQ(SlabVolume(), 0);

    Wait(1);
    const float poured = 400 - mixer->cargo();
    EXPECT_GT(poured, 0);
    EXPECT_GT(SlabVolume(), 0);
    EXPECT_GE(poured, slab->receivedCargo) << "the slab counts no more than the drum gave";

    // The second press only begins the end of the pour: unloading stays true until the stream has
    // run out, and then both flags are cleared.
    Press();
    EXPECT_TRUE(mixer->isFinishing);
    EXPECT_TRUE(WaitUntil([&] { return !mixer->unloading; }, 3));
    EXPECT_FALSE(mixer->isFinishing);
    EXPECT_FALSE(mixer->unloadingParticleSystem->isPlaying());
    // Compared again half a second later, to show that nothing leaks from the drum after the stop.
    const float left = mixer->cargo();
    Wait(0.5f);
    EXPECT_EQ(mixer->cargo(), left);
}

TEST_F(MixerTest, APourIsRefusedWithTheReasonAndAnIdleMixerIgnoresTheEndOfAPour) {
    using enum NotificationTypes;
    Press();
    EXPECT_FALSE(mixer->unloading);
    EXPECT_EQ(Sent(CEMENT_MIXER_NO_CONCRETE), 1);

    // A site that finishes elsewhere leaves an idle mixer as it is: no stream, and no word of an empty drum.
    EventsManager::OnConstructionFinish.Raise(0, true, nullptr);
    Tick(5);
    EXPECT_FALSE(mixer->isFinishing);
    EXPECT_FALSE(mixer->unloading);
    EXPECT_EQ(Sent(CEMENT_MIXER_NO_CONCRETE), 1);

    mixer->ReceiveLoad(400);
    // Every vertex is raised to the limit, so the spot is full wherever the pour point aims.
    for (Vec3& vertex : slab->verts) vertex.z = slab->maxHeapHeight;
    Press();
    EXPECT_FALSE(mixer->unloading);
    EXPECT_EQ(Sent(CEMENT_MIXER_CHANGE_PLEACE_FOR_CONCRETE), 1) << "the spot is full";

    // At x = 40 the mixer is far beyond the box's edge at 5; the ticks let the dropper notice that
    // it has left.
    mixer->transform().SetPosition({40, 2, 0});
    Tick(2);
    Press();
    EXPECT_FALSE(mixer->unloading);
    EXPECT_EQ(Sent(CEMENT_MIXER_WRONG_PLEACE_FOR_CONCRETE), 1) << "off the site";
}

TEST_F(MixerTest, APourThatRunsTheDrumDryEndsByItself) {
    mixer->ReceiveLoad(30);
    Press();
    // Nothing presses the control again, so only the empty drum can end this pour.
    EXPECT_TRUE(WaitUntil([&] { return !mixer->unloading; }, 5));
    EXPECT_EQ(mixer->cargo(), 0);
    EXPECT_FALSE(mixer->isFinishing);
    // Running dry sends the same notice as pressing with an empty drum, and it must come just
    // once.
    EXPECT_EQ(Sent(NotificationTypes::CEMENT_MIXER_NO_CONCRETE), 1);
    // What runs off the chute after the drum is empty is concrete that the drum never had.
    EXPECT_LT(slab->receivedCargo, 30 * 1.05f);
}

} // namespace
} // namespace bw
