/*
 * Sends the platforms action to a flatbed and checks whether the platform's side object is shown.
 */
#include "engine/animation/animator.h"
#include "game/machines/trailers/hide_platform.h"
#include "game/machines/trucks/flatbed.h"
#include "haul_fixture.h"

namespace bw {
namespace {

using PlatformsTest = HaulTest;

TEST_F(PlatformsTest, ThePlatformsHideWhileTheBedIsOpenAndStayWhileTheirVehicleIsParked) {
    Flatbed& truck = MakeFlatbed(kTown);
    Object& holder = truck.object().Child("Platforms");
    holder.SetActive(false);
    Object& side = holder.Child("Side");
    holder.Child("Panels").Add<Animator>();
    auto& platforms = holder.Add<HidePlatform>();
    platforms.platforms = {side};
    holder.SetActive(true);

    struct Step {
        const char* name;
        float value;
        bool paused;
        bool shown;
    };
    // The steps share one truck and build on each other: the release and the parked press leave
    // the side as the first step hid it, so the closing press is what brings it back.
    for (const Step& step : {Step{"opened", 1, false, false}, Step{"a release", 0, false, false},
                             Step{"while parked", 1, true, false}, Step{"closed", 1, false, true}}) {
        truck.isPaused = step.paused;
        Press("Platforms", step.value);
        EXPECT_EQ(side.activeSelf(), step.shown) << step.name;
    }
}

} // namespace
} // namespace bw
