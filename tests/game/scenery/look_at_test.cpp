/*
 * Checks that a LookAt component faces its target only on the refresh frame, here each third one,
 * and that destroying the target leaves the watcher at its last heading.
 */
#include "game/scenery/look_at.h"

#include "support/engine_test.h"

namespace bw {
namespace {

using LookAtTest = EngineTest;

TEST_F(LookAtTest, TurnsOnEveryNthFrameAndOutlivesItsTarget) {
    Object& target = Object::Create("Target").At({5, 0, 0});
    LookAt& watcher = Object::Create("Watcher").Add<LookAt>();
    watcher.objectToLookAt = target;
    watcher.framesPerRefresh = 3;

    // Two ticks fall short of the refresh count of 3, so the watcher still faces its starting way.
    Tick(2);
    EXPECT_THAT(watcher.transform().forward(), IsNear(kForward, 1e-5f));
    Tick();
    EXPECT_THAT(watcher.transform().forward(), IsNear(kRight, 1e-5f));

    target.DestroyNow();
    Tick(3);
    EXPECT_THAT(watcher.transform().forward(), IsNear(kRight, 1e-5f));
}

} // namespace
} // namespace bw
