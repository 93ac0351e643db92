#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/visuals/vehicle_lamps.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A truck whose pedals and gear the test sets by hand: its controller, input and own life stay switched off.
class VehicleLampsTest : public EngineTest {
protected:
    VehicleLampsTest() {
        truck.SetActive(false);
        vehicle.controller = controller;
        vehicle.input = input;
        for (Component* off : std::initializer_list<Component*>{&vehicle, &controller, &input}) off->SetEnabled(false);
        vehicle.brakeLight = {brakeLamp};
        vehicle.revLight = {reversingLamp};
        truck.Add<VehicleLamps>();
        truck.SetActive(true);
    }

    Object& truck = Object::Create("Truck");
    Vehicle& vehicle = truck.Add<Vehicle>();
    VehicleController& controller = truck.Add<VehicleController>();
    VehicleStandardInput& input = truck.Add<VehicleStandardInput>();
    Object& brakeLamp = truck.Child("Brake lamp").Hidden();
    Object& reversingLamp = truck.Child("Reversing lamp").Hidden();
};

TEST_F(VehicleLampsTest, TheBrakeLampsShowTheBrakesAndTheReversingLampsTheWayBack) {
    struct Case {
        const char* what;
        float brake, throttle;
        bool onePedal, reverseGear;
        bool braking, reversing;
    };
    for (const Case c :
         {Case{"driving", 0, 1, true, false, false, false}, Case{"braking", 1, 0, true, false, true, false},
          Case{"backing with one pedal", 0, -1, true, true, false, true},
          Case{"in reverse gear", 0, 0, false, true, false, true},
          Case{"braking in forward gear", 1, 0, false, false, true, false}}) {
        controller.brakeInput = c.brake;
        controller.throttleInput = c.throttle;
        input.continuousForwardAndReverse = c.onePedal;
        input.reverse = c.reverseGear;
        Tick();
        EXPECT_EQ(brakeLamp.activeSelf(), c.braking) << c.what;
        EXPECT_EQ(reversingLamp.activeSelf(), c.reversing) << c.what;
    }

    // The last case left the brake lamps lit. A paused vehicle's lamps are its own: its pause puts them out.
    vehicle.isPaused = true;
    controller.brakeInput = 0;
    Tick();
    EXPECT_TRUE(brakeLamp.activeSelf());
}

} // namespace
} // namespace bw
