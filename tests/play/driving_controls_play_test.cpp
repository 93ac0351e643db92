#include "engine/widgets/widgets.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

/// A new company in its town, driving the machine of that name through the HUD.
class DrivingControlsPlayTest : public PlayTest {
protected:
    void Drive(std::string_view machine) {
        Do(fmt::format("company Acme\nwait 1\ndrive {}\nwait 1", machine));
        ASSERT_EQ(DrivenVehicle().object().name, machine);
    }

    /// The middle of a visible control, in pixels from the top left.
    Vec2 Centre(std::string_view pathEnd) {
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.control && widget.path.ends_with(pathEnd)) return widget.rect.center();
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
    for (const Device& device : {Device{"keys", "key down W", "key up W"},
                                 Device{"touch", fmt::format("touch down 1 {} {}", throttle.x, throttle.y),
                                        fmt::format("touch up 1 {} {}", throttle.x, throttle.y)},
                                 Device{"controller", "pad righttrigger 1", "pad righttrigger 0"}}) {
        SCOPED_TRACE(device.name);
        Do(device.press + "\nwait 1.5");
        EXPECT_GT(Speed(), 2);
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
    const float yaw = excavator.transform().euler().y;
    Do("key down D\nwait 1.5\nkey up D");
    EXPECT_GT(std::abs(DeltaAngle(yaw, excavator.transform().euler().y)), 10) << "it turns on the spot";

    Do("key press Space\nwait 0.5");
    EXPECT_TRUE(excavator.isWorking);
    Centre("Excavator/Working/Arm/Default/Main/BoomUp");
    Do("key press Space\nwait 0.5");
    EXPECT_FALSE(excavator.isWorking);
    Centre("Excavator/Driving/Pedals/Throttle");
}

} // namespace
} // namespace bw::driver
