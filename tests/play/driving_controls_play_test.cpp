/*
 * Plays the HUD's driving and digging controls by driver commands and checks the outcome on the
 * vehicle itself: its speed, yaw and joint angles. Each test first calls Drive, then sends keys,
 * touches or pad input with waits between them, because a machine needs game time to respond. The
 * last two tests send the same key commands after hands.Use, so that they arrive as finger touches
 * or controller input.
 */
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/widgets.h"
#include "game/machines/excavator/excavator.h"
#include "game/session/game_settings.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

/// A new company in its town, driving the machine of that name through the HUD.
class DrivingControlsPlayTest : public PlayTest {
protected:
    // ASSERT_EQ returns without a value, so this helper has to be void and the tests fetch
    // DrivenVehicle() themselves.
    void Drive(std::string_view machine) {
        Do(fmt::format("company Acme\nwait 1\ndrive {}\nwait 1", machine));
        ASSERT_EQ(DrivenVehicle().object().name, machine);
    }

    /// The middle of a visible control, in pixels from the top left.
    Vec2 Centre(std::string_view pathEnd) {
        // The first visible control whose path ends this way wins, so a path end must be long
        // enough to tell the layouts' controls apart.
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.control && widget.path.ends_with(pathEnd)) return widget.rect.center();
        // The failure does not stop the test, which goes on with the point 0, 0. Some tests call
        // this only to check that a control is shown, and drop the result.
        ADD_FAILURE() << pathEnd << " is not on the screen";
        return {};
    }

    float Speed() { return DrivenVehicle().GetSpeed(); }
};

TEST_F(DrivingControlsPlayTest, ThePickupDrivesByKeysByTouchAndByController) {
    Drive("Pickup");
    const Vec2 throttle = Centre("Pickup/Pedals/Throttle");
    struct Device {
        const char* name;
        std::string press, release;
    };
    // The devices share one run: every round ends with the brake, so the next one starts from a
    // standstill and its speed is its own.
    for (const Device& device : {Device{"keys", "key down W", "key up W"},
                                 Device{"touch", fmt::format("touch down 1 {} {}", throttle.x, throttle.y),
                                        fmt::format("touch up 1 {} {}", throttle.x, throttle.y)},
                                 Device{"controller", "pad righttrigger 1", "pad righttrigger 0"}}) {
        SCOPED_TRACE(device.name);
        Do(device.press + "\nwait 1.5");
        EXPECT_GT(Speed(), 2);
        // S brakes for every device, held for 3 seconds. The check below also fails if the held
        // key goes on to back the pickup up.
        Do(device.release + "\nkey down S\nwait 3\nkey up S");
        EXPECT_NEAR(Speed(), 0, 0.2f) << "the brake stops it";
    }

    // The gear lever's key, then the throttle, backs the pickup up.
    Do("key press R\nwait 0.5\nkey down W\nwait 1.5");
    EXPECT_LT(Speed(), -1);
    Do("key up W");
}

TEST_F(DrivingControlsPlayTest, TheExcavatorGoesToWorkAndBackWithTheModeKeyAndPivotsOnItsTracks) {
    Drive("CompactExcavator");
    Vehicle& excavator = DrivenVehicle();
    // Read before the turn, since only the change counts; the heading at the start depends on
    // where the machine is parked.
    const float yaw = excavator.transform().euler().y;
    Do("key down D\nwait 1.5\nkey up D");
    EXPECT_GT(DeltaAngle(yaw, excavator.transform().euler().y), 10) << "it turns to the right on the spot";

    Do("key press Space\nwait 0.5");
    EXPECT_TRUE(excavator.isWorking);
    Centre("Excavator/Working/Arm/Default/Main/BoomUp");
    Do("key press Space\nwait 0.5");
    EXPECT_FALSE(excavator.isWorking);
    Centre("Excavator/Driving/Pedals/Throttle");
}

TEST_F(DrivingControlsPlayTest, EachArmKeyMovesItsJointTheWayItsControlIsNamedInEveryLayout) {
    Drive("CompactExcavator");
    auto& excavator = dynamic_cast<Excavator&>(DrivenVehicle());
    Do("key press Space\nwait 0.5");
    ASSERT_TRUE(excavator.isWorking);
    enum Joint { kSlew, kBoom, kArm, kBucket };
    // Gives every joint a reading that grows in the direction named beside it, so that one signed
    // comparison serves them all. If angleBig goes from -20 to -30, the boom's reading goes from
    // 20 to 30.
    const auto angle = [&](Joint joint) {
        switch (joint) {
        case kSlew: return excavator.chasisRotation; // Grows to the right.
        case kBoom: return -excavator.angleBig;      // Grows as the boom rises.
        case kArm: return excavator.angleSmall;      // Grows as the arm reaches out.
        default: return excavator.angleShovel;       // Grows as the bucket curls.
        }
    };
    struct Press {
        const char* key;
        Joint joint;
        float sign;
    };
    using Layout = GameSettings::ExcavatorSteering;
    struct Case {
        Layout layout;
        std::vector<Press> presses;
    };
    // The sticks of the two standards swap boom and arm between the hands; slew and bucket stay where they are.
    const Press slewAndBucket[] = {{"D", kSlew, 1}, {"A", kSlew, -1}, {"Left", kBucket, 1}, {"Right", kBucket, -1}};
    // DEFAULT and SAE expect the same keys; only ISO trades boom and arm. Opposite keys follow
    // each other, so a joint is moved back after each push instead of running on towards its
    // limit.
    const Case cases[] = {
        {Layout::DEFAULT, {{"W", kBoom, 1}, {"S", kBoom, -1}, {"Up", kArm, 1}, {"Down", kArm, -1}}},
        {Layout::ISO, {{"W", kArm, 1}, {"S", kArm, -1}, {"Up", kBoom, 1}, {"Down", kBoom, -1}}},
        {Layout::SAE, {{"W", kBoom, 1}, {"S", kBoom, -1}, {"Up", kArm, 1}, {"Down", kArm, -1}}},
    };
    for (const Case& c : cases) {
        // The layout changes while the machine is already in work mode; the wait gives the HUD
        // time to follow.
        GameSettings::Instance().SetExcavatorSteeringISO(c.layout);
        Do("wait 0.5");
        std::vector<Press> presses = c.presses;
        presses.insert(presses.end(), std::begin(slewAndBucket), std::end(slewAndBucket));
        for (const Press& press : presses) {
            SCOPED_TRACE(testing::Message() << "layout " << int(c.layout) << ", key " << press.key);
            const float before = angle(press.joint);
            Do(fmt::format("key down {}\nwait 0.5\nkey up {}\nwait 0.2", press.key, press.key));
            // The sign turns a fall into a gain: S taking the boom from 40 to 34 gives -1 * (34 -
            // 40) = 6, which passes, while a rise would come out negative.
            EXPECT_GT(press.sign * (angle(press.joint) - before), 3) << "degrees the right way";
        }
    }
    // SAE is the last case, so its stick must be the one on the screen now. This line depends on
    // the order of the cases.
    Centre("Excavator/Working/Arm/SAE/RightStick");
}

TEST_F(DrivingControlsPlayTest, ByFingersAKeyLeansItsStickTowardsItsCapAndEachStickTakesAFingerOfItsOwn) {
    GameSettings::Instance().SetExcavatorSteeringISO(GameSettings::ExcavatorSteering::ISO);
    Drive("CompactExcavator");
    auto& excavator = dynamic_cast<Excavator&>(DrivenVehicle());
    // Set after Drive, so that the press of Space below is the first one made by a finger.
    hands.Use(Hands::Way::Fingers);
    Do("key press Space\nwait 0.5");
    ASSERT_TRUE(excavator.isWorking) << "the mode button was tapped";
    const Ref<Joystick> left = FindObject("Excavator/Working/Arm/ISO/LeftStick")->Get<Joystick>();
    ASSERT_TRUE(left);
    const float swing = excavator.chasisRotation;
    // Both keys lie on the left stick, so one finger has to lean it along both axes. Past 0.9 on
    // each, the value is longer than 1.27, so it is not held to a unit circle.
    Do("key down D\nkey down W\nwait 1");
    EXPECT_GT(left->value().x, 0.9f) << "pushed towards D's cap";
    EXPECT_GT(std::abs(left->value().y), 0.9f) << "and towards W's at once";
    EXPECT_GT(excavator.chasisRotation, swing + 5) << "D slews to the right";
    // In ISO, Up is on the right stick. Three keys are now down, but D and W share a finger, which
    // makes two.
    Do("key down Up\nwait 0.2");
    EXPECT_EQ(hands.fingers().mostHeld(), 2) << "one finger on each stick";
    Do("key up D\nkey up W\nkey up Up\nwait 0.3");
    EXPECT_EQ(left->value(), Vec2{}) << "lifted, the stick springs back";
}

TEST_F(DrivingControlsPlayTest, ByTheControllerAKeyWorksTheButtonOrStickThatItsShownControlIsBoundTo) {
    Drive("CompactExcavator");
    auto& excavator = dynamic_cast<Excavator&>(DrivenVehicle());
    hands.Use(Hands::Way::Controller);
    Do("key press Space\nwait 0.5");
    ASSERT_TRUE(excavator.isWorking) << "Y changes the mode";
    EXPECT_EQ(Input::LastDevice(), InputDevice::Controller);
    // The signed change of the slew over the given commands, positive to the right. Waits inside
    // the commands count towards it.
    const auto slewsBy = [&](std::string_view keys) {
        const float before = excavator.chasisRotation;
        Do(keys);
        return excavator.chasisRotation - before;
    };
    EXPECT_GT(slewsBy("key down D\nwait 1"), 5) << "the left stick to the right";
    // The other key of the pair, pressed before the first is let go, pushes the same stick the other way.
    EXPECT_LT(slewsBy("key down A\nkey up D\nwait 1"), -5) << "and to the left";
    // The half second lets the slew run out before the next reading starts.
    Do("key up A\nwait 0.5");
    EXPECT_NEAR(slewsBy("wait 1"), 0, 0.5) << "let go, it holds still";
}

} // namespace
} // namespace bw::driver
