/*
 * Drops a block on a standing truck and listens for its knock, to show that a hard blow sounds
 * while settling and a light touch stay silent.
 */
#include "driving_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicles/driving/impact_feedback.h"

namespace bw {
namespace {

class ImpactFeedbackTest : public DrivingTest {
protected:
    /// Whether the truck's knock is heard while a block falls on its roof from so high.
    bool Knocks(float dropMetres) {
        Object& truck = Truck();
        AudioSource& knock = truck.Child("Knock").Add<AudioSource>();
        knock.clip = MakeClip(0.2f, [] { return Signal::Silence(0.2f); });
        truck.Add<ImpactFeedback>().knock = knock;
        Run(1);
        const bool before = knock.isPlaying();
        // The 1 m block is centred 3 m up plus the drop, so at 0 its underside starts 2.5 m above
        // the ground, about at the roof.
        Object& block = Object::Create("Block").At(kTown + Vec3{0, 3 + dropMetres, 0});
        block.Add<BoxCollider>(Vec3{1, 1, 1});
        block.Add<Rigidbody>(500.0f);
        bool heard = false;
        // Polled every 0.02 s for up to 2 s, because the 0.2 s clip could start and end between
        // longer waits.
        for (int tick = 0; tick < 100 && !heard; ++tick) {
            Run(0.02f);
            heard = knock.isPlaying();
        }
        truck.DestroyNow();
        block.DestroyNow();
        EXPECT_FALSE(before) << "the truck settling on its wheels is no knock";
        return heard;
    }
};

TEST_F(ImpactFeedbackTest, OnlyAHardKnockIsHeard) {
    EXPECT_TRUE(Knocks(6));
    EXPECT_FALSE(Knocks(0));
}

} // namespace
} // namespace bw
