/*
 * Tests how the driving controls follow the current vehicle. A change of machine sets
 * currentVehicle in the session and raises VehicleChanged, upon which the lever, the mode switch
 * and the reset button adjust themselves; a press of the lever goes the other way, to the
 * machine's input. The two trucks differ in gear and in mode, so a control that kept the previous
 * machine's state would be noticed. What the reset reports is read from the shared message queue,
 * which the fixture replaces.
 */
#include "engine/widgets/controls/button.h"
#include "game/hud/driving/gear_shift.h"
#include "game/hud/driving/machine_steering_switch.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/hud/reset_vehicle.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// Two dump trucks that share one control set: a lever and a "Drive" / "Work" switch.
class DrivingStateTest : public EngineTest {
protected:
    DrivingStateTest() {
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        Object::Create("Hub").Add<EventsManager>();
        // A machine is current before the controls exist, so they have one to match when they wake
        // up.
        Drive(ahead);

        Object& set = Object::Create("DumpTruckControls").Hidden();
        Object& lever = set.Child("Gear");
        lever.Add<Button>();
        gear = &lever.Add<GearShift>();
        gear->handle = lever.Child("Handle").transform();
        modes = &set.Child("Modes").Add<MachineSteeringSwitch>();
        modes->vehicle = "DumpTruck";
        for (const char* mode : {"Drive", "Work"}) {
            Object& item = set.Child(mode);
            auto& button = item.Add<Button>();
            // Stands for a listener that belongs to the button itself; its count separates a real
            // press from a switch that merely changes what it shows.
            button.onClick.authored.Add([this] { ++changeModes; });
            modes->items.push_back({button, item.Child("Controls"), {}, {}, mode});
        }
        // Activated last, because a switch that wakes up without items hides itself.
        set.SetActive(true);
    }

    Vehicle& Truck(std::string name, bool reverse, bool working) {
        Object& truck = Object::Create(std::move(name));
        Vehicle& vehicle = truck.Add<Vehicle>();
        vehicle.input = truck.Add<VehicleStandardInput>();
        vehicle.input->reverse = reverse;
        vehicle.isWorking = working;
        return vehicle;
    }

    // The session is updated before the event, so a listener that asks it for the current vehicle
    // gets the new one.
    void Drive(Vehicle& vehicle) {
        session.currentVehicle = vehicle;
        EventsManager::VehicleChanged(vehicle);
    }

    // Members are initialised in this order before the constructor's body, which needs session and
    // ahead for its first Drive.
    GameController& session = Object::Create("Session").Add<GameController>();
    Vehicle& ahead = Truck("Truck A", false, false);
    Vehicle& backing = Truck("Truck B", true, true);
    GearShift* gear = nullptr;
    MachineSteeringSwitch* modes = nullptr;
    int changeModes = 0;
};

TEST_F(DrivingStateTest, TheSharedLeverAndSwitchShowTheMachineThatIsDrivenNow) {
    struct Case {
        Vehicle* driven;
        GearShift::GearStates gear;
        float handleY; ///< The lever wakes up a throw forward of where it was authored.
        int mode;
    };
    // The third case repeats the second: a lever that moved by a throw at each event, and not to a
    // fixed place, would end at twice kThrow.
    for (const Case& c : {Case{&backing, GearShift::GearStates::REVERS, 0, 1},
                          Case{&ahead, GearShift::GearStates::FORWARD, GearShift::kThrow, 0},
                          Case{&ahead, GearShift::GearStates::FORWARD, GearShift::kThrow, 0}}) {
        SCOPED_TRACE(c.driven->object().name);
        Drive(*c.driven);
        EXPECT_EQ(gear->state, c.gear);
        EXPECT_EQ(gear->handle->localPosition().y, c.handleY);
        EXPECT_EQ(modes->lastSelected, c.mode);
        EXPECT_EQ(modes->items[c.mode].container->activeSelf(), true);
        EXPECT_EQ(modes->items[1 - c.mode].container->activeSelf(), false);
    }
    EXPECT_FALSE(ahead.input->reverse);
    EXPECT_TRUE(backing.input->reverse) << "matching the lever leaves the machine's gear alone";
    EXPECT_EQ(changeModes, 0) << "only the player's press changes a machine's mode";
}

// Starts from the forward gear that the first truck has, so the first press gives reverse and the
// second forward. The handle is compared without a tolerance, so the two throws must cancel
// exactly.
TEST_F(DrivingStateTest, TwoPressesOfTheLeverLeaveItAndTheGearWhereTheyWere) {
    const Ref<Button> lever = gear->Get<Button>();
    for (const bool reverse : {true, false}) {
        lever->Click();
        EXPECT_EQ(ahead.input->reverse, reverse);
        EXPECT_EQ(gear->state == GearShift::GearStates::REVERS, reverse);
    }
    EXPECT_EQ(gear->handle->localPosition().y, GearShift::kThrow);
}

TEST_F(DrivingStateTest, TheSwitchFollowsItsOwnMachinesReportsAndKeepsTheAuthoredModeChange) {
    struct Case {
        const char* machine;
        const char* mode;
        int shown;
    };
    // The cases build on each other. A report from another machine leaves the selection at 1, and
    // a mode that no item carries, "Lift", leaves it at 0.
    for (const Case c : {Case{"DumpTruck", "Work", 1}, Case{"Excavator", "Drive", 1}, Case{"DumpTruck", "Drive", 0},
                         Case{"DumpTruck", "Lift", 0}}) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.mode);
        EventsManager::ChangeSteeringType(c.machine, c.mode);
        EXPECT_EQ(modes->lastSelected, c.shown);
    }
    modes->items[1].button->Click();
    EXPECT_EQ(modes->lastSelected, 1);
    EXPECT_EQ(changeModes, 1) << "the switch's own listener leaves the authored one in place";

    Object& empty = Object::Create("NoModes").Hidden();
    empty.Add<MachineSteeringSwitch>();
    empty.SetActive(true);
    EXPECT_FALSE(empty.activeSelf()) << "a switch without items hides itself";
}

TEST_F(DrivingStateTest, AResetWithNowhereToGoSaysSoAndClaimsNoRestart) {
    Object& holder = Object::Create("Reset");
    ResetVehicle& reset = holder.Add<ResetVehicle>();
    reset.RoadReset();
    reset.ConstructionReset(); // No site is tracked.
    // Gives a message that comes with a delay the time to arrive, so a restart claimed late would
    // be caught too.
    Wait(2);
    std::vector<NotificationTypes> sent;
    for (const auto& record : QLNotifications2::Instance().GetNotifications()) sent.push_back(record->notificationType);
    EXPECT_THAT(sent, testing::ElementsAre(NotificationTypes::NO_PARKINGSPACE_IN_BASE));
}

TEST_F(DrivingStateTest, TheResetButtonShowsOnlyForAMachineThatThePlayerOwnsAndThatStandsFree) {
    Object& holder = Object::Create("Reset");
    ResetVehicle& reset = holder.Add<ResetVehicle>();
    reset.iconContainer = holder.Child("Button");
    // The event is what brings the button up to date, so a change to isTransported or
    // rentalVehicles is followed by a new Drive before the check.
    const auto shown = [&](Vehicle& vehicle) {
        Drive(vehicle);
        return reset.iconContainer->activeSelf();
    };
    EXPECT_TRUE(shown(ahead));
    ahead.isTransported = true;
    EXPECT_FALSE(shown(ahead)) << "on a trailer";
    ahead.isTransported = false;
    session.rentalVehicles.push_back(backing);
    EXPECT_FALSE(shown(backing)) << "rented";
    // The rental list still holds the other truck, but the machine driven now is the one that
    // decides.
    EXPECT_TRUE(shown(ahead));
}

} // namespace
} // namespace bw
