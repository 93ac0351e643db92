/*
 * Checks how requests on the steering bus become the controller's steer, throttle and brake
 * inputs, on a truck that has stood for a second and been handed to the player. Steering is
 * smoothed by a fixed amount a step, while throttle and brake follow within one step. The input
 * component's settings choose how the forward axis is read, and its stop and disable states
 * override what is held.
 */
#include "driving_fixture.h"

namespace bw {
namespace {

class DrivingInputTest : public DrivingTest {
protected:
    DrivingInputTest() : truck(Truck()), input(*truck.Get<VehicleStandardInput>()), controller(ControllerOf(truck)) {
        Run(1);
        Drive(truck);
    }

    /// Steps of smoothing, one a physics step.
    void Steps(int count) { Tick(count); }

    // Members are initialised in the order of declaration, and the next two are taken from the
    // truck, so it has to stay first.
    Object& truck;
    VehicleStandardInput& input;
    VehicleController& controller;
};

// Steering moves by 0.02 a step: ten steps towards 1 give 0.2, and five towards -1 bring that back
// to 0.1.
TEST_F(DrivingInputTest, SteeringEasesTowardsEveryRequestAndBackToTheCentre) {
    Send("SteerX", 1);
    Steps(10);
    EXPECT_NEAR(controller.steerInput, 0.2f, 1e-4f);

    // Steering the other way, or easing off, is followed at once and not only after a release.
    Send("SteerX", -1);
    Steps(5);
    EXPECT_NEAR(controller.steerInput, 0.1f, 1e-4f);
    Send("SteerX", 0.05f);
    // Three steps reach the request, by way of 0.08 and 0.06; the other seven show that it holds
    // there.
    Steps(10);
    EXPECT_NEAR(controller.steerInput, 0.05f, 1e-4f);

    Send("SteerX", 0);
    Steps(2);
    EXPECT_NEAR(controller.steerInput, 0.01f, 1e-4f);
    Steps(1);
    EXPECT_EQ(controller.steerInput, 0) << "The last step to the centre does not overshoot.";
}

TEST_F(DrivingInputTest, DisablingForgetsHeldControlsButKeepsTheGear) {
    input.continuousForwardAndReverse = false;
    input.reverse = true;
    Send("SteerY", 1);
    Send("SteerX", -1);
    Steps(30);
    // The truck must really be backing, or the checks on braking and on the kept gear would prove
    // little.
    ASSERT_LT(controller.speed(), -0.5f);

    // The controls are released while nobody listens.
    Leave(truck);
    Send("SteerY", 0);
    Send("SteerX", 0);
    Steps(1);
    EXPECT_EQ(controller.brakeInput, 1);
    EXPECT_EQ(controller.handbrakeInput, 1);

    Drive(truck);
    Steps(1);
    // The zeros were sent while the input was disabled, so it is the disabling itself that cleared
    // the held values.
    EXPECT_EQ(controller.throttleInput, 0);
    EXPECT_EQ(input.forwardInput + input.reverseInput + input.brakeInput, 0);
    EXPECT_EQ(input.steerInput, 0);
    EXPECT_TRUE(input.reverse);
}

struct Pedal {
    const char* name;
    bool continuous;
    bool reverseGear;
    float steerY;
    float throttle, brake;
};

class PedalTest : public DrivingInputTest, public testing::WithParamInterface<Pedal> {};

// A negative throttle drives backwards, while the brake is a positive amount. With a lever,
// pulling back brakes in either gear: -0.5 in reverse gives throttle 0 and brake 0.5.
TEST_P(PedalTest, TheForwardAxisDrivesBrakesOrReverses) {
    const Pedal& pedal = GetParam();
    input.continuousForwardAndReverse = pedal.continuous;
    input.reverse = pedal.reverseGear;
    Send("SteerY", pedal.steerY);
    Steps(1);
    EXPECT_EQ(controller.throttleInput, pedal.throttle);
    EXPECT_EQ(controller.brakeInput, pedal.brake);
}

INSTANTIATE_TEST_SUITE_P(Modes, PedalTest,
                         testing::Values(Pedal{"ContinuousForward", true, false, 1, 1, 0},
                                         Pedal{"ContinuousBackFromStill", true, false, -0.8f, -0.8f, 0},
                                         Pedal{"ContinuousReleased", true, false, 0, 0, 0},
                                         Pedal{"LeverForward", false, false, 0.5f, 0.5f, 0},
                                         Pedal{"LeverPulledBackBrakes", false, false, -1, 0, 1},
                                         Pedal{"LeverInReverse", false, true, 1, -1, 0},
                                         Pedal{"LeverInReversePulledBack", false, true, -0.5f, 0, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingInputTest, AMachineHoldsTheVehicleUntilItLetsGo) {
    Send("SteerY", 1);
    input.stopInput = true;
    Run(2);
    EXPECT_LT(SpeedOf(truck), 0.05f);
    EXPECT_EQ(controller.brakeInput, 1);

    // Nothing is sent again here, so the truck can move off only on the request made before the
    // stop.
    input.stopInput = false;
    Run(1);
    EXPECT_GT(controller.speed(), 1) << "The request made meanwhile stands.";
}

TEST_F(DrivingInputTest, SteeringAloneDrivesWhenSetTo) {
    input.moveOnSteering = true;
    Send("SteerX", 1);
    Run(2);
    EXPECT_GT(controller.speed(), 1);
    EXPECT_GT(HeadingOf(truck), 5);
}

} // namespace
} // namespace bw
