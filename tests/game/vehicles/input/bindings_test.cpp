#include "engine/input/input_map.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using BindingsTest = EngineTest;

/// Every action of the driving controls can be worked from a keyboard and from a controller alike.
TEST_F(BindingsTest, EveryDrivingActionHasAKeyAndAControllerBinding) {
    const char* actions[] = {"Throttle", "Brake",       "SteerLeft", "SteerRight", "Gear",       "Mode",
                             "MainLeft", "MainRight",   "MainUp",    "MainDown",   "SecondLeft", "SecondRight",
                             "SecondUp", "SecondDown",  "Act",       "SecondAct",  "OrbitX",     "OrbitY",
                             "ZoomOut",  "NextVehicle", "Camera",    "Map",        "Pause",      "Reset",
                             "Skip",     "Extra1",      "Extra8",    "DoorsOpen",  "DoorsClose"};
    for (const char* action : actions) {
        EXPECT_TRUE(InputMap::Has(action)) << action;
        EXPECT_NE(InputMap::Caption(action, InputDevice::Keys), "") << action;
        EXPECT_NE(InputMap::Caption(action, InputDevice::Controller), "") << action;
    }
}

} // namespace
} // namespace bw
