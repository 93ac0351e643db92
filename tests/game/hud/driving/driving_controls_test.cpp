/*
 * Exercises the on-screen driving controls without real input. Each test builds a control and its
 * parts in a small scene, changes the driven vehicle, a setting or a piece of machine state, and
 * checks which objects are active, which toggles are on or which steering actions went out. The
 * tests share a session that names the driven vehicle and a record filled by a listener on the
 * steering event. Several controls are assembled while their object is hidden and activated
 * afterwards, so that enabling finds them complete. Where a control follows state that is polled,
 * a frame is ticked before the check.
 */
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/driving/hud_buttons.h"
#include "game/hud/driving/machine_indicators.h"
#include "game/hud/driving/steering_layouts.h"
#include "game/hud/driving/ui_excavator_toggle.h"
#include "game/hud/driving/ui_steerings.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/machines/trucks/flatbed.h"
#include "game/machines/trucks/pickup.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/game_settings.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A HUD with its named events, a session and a record of every steering action sent.
class DrivingControlsTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the session exists before the event system
    // and the hub, and the record is ready before the listener can write to it. The event list is
    // handed over before the steering event is looked up.
    DrivingControlsTest() {
        Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
        Object::Create("Hub").Add<EventsManager>();
        Named::SteeringEvent.Find()->ev.Add(
            [this](const std::string& action, float value) { sent.emplace_back(action, value); });
    }

    // Containers start inactive, so one that is later found active was switched on by the control
    // under test.
    Object& Hidden(std::string name) {
        Object& made = Object::Create(std::move(name));
        made.SetActive(false);
        return made;
    }

    // The session is updated before the announcement, so a listener that reads the session's
    // current vehicle sees the new one and not its predecessor.
    void Drive(Vehicle& vehicle) {
        session.currentVehicle = vehicle;
        EventsManager::VehicleChanged(vehicle);
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    std::vector<std::pair<std::string, float>> sent;
};

// The cases share one HUD, so each also checks that the set shown by the case before it has been
// put away.
TEST_F(DrivingControlsTest, OnlyTheSetOfTheAnnouncedCategoryShows) {
    Object& hud = Object::Create("Sets").Hidden();
    auto& steerings = hud.Add<UISteerings>();
    // The list is filled while the HUD is still hidden, so enabling finds the three sets in place.
    for (const char* id : {"Pickup", "VehicleExcavator", "Flatbed"}) steerings.steerings.push_back({id, Hidden(id)});
    hud.SetActive(true);
    ASSERT_TRUE(steerings.vehicleUiCategoryInstance);

    struct Case {
        const char* category;
        int shown; ///< An index of the sets, or -1 for none.
    };
    // Pickup comes twice to show that a repeat leaves its set on instead of flipping it. Neither
    // the word "null" nor Crane matches a set, so nothing may show. Flatbed comes last and stays
    // on, which the check after the loop depends on.
    for (const Case c : {Case{"VehicleExcavator", 1}, Case{"Pickup", 0}, Case{"Pickup", 0}, Case{"null", -1},
                         Case{"Crane", -1}, Case{"Flatbed", 2}}) {
        SCOPED_TRACE(c.category);
        Named::VehicleUiCategory.Run(std::string(c.category));
        // With -1 no index matches, so the three containers must all be off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(steerings.steerings[i].container->activeSelf(), i == c.shown);
    }

    // The Flatbed set is still on from the last case, so only the announcement of this vehicle can
    // have hidden it.
    Vehicle& silent = Object::Create("Stationary").Add<Vehicle>();
    Drive(silent);
    EXPECT_FALSE(steerings.steerings[2].container->activeSelf()) << "a vehicle that names no set shows none";

    // The Pickup set is off at this point. If the listener outlived the disabling, the
    // announcement would switch it on.
    hud.SetActive(false);
    Named::VehicleUiCategory.Run(std::string("Pickup"));
    EXPECT_FALSE(steerings.steerings[0].container->activeSelf()) << "a disabled container stops listening";
}

// The vehicle is chosen before the HUD exists, so its announcement has already gone by and the HUD
// has to find out for itself what is being driven.
TEST_F(DrivingControlsTest, AHudThatStartsAfterTheVehicleShowsThatVehiclesSet) {
    session.isGameLoaded = true;
    Object& truck = Object::Create("Pickup");
    Pickup& pickup = truck.Add<Pickup>();
    session.ChangeVehicle(pickup);
    Tick();

    Object& hud = Object::Create("Sets").Hidden();
    auto& steerings = hud.Add<UISteerings>();
    steerings.steerings.push_back({"Pickup", Hidden("Pickup")});
    hud.SetActive(true);
    // Enabling does not show the set on the spot; it appears within the next two frames.
    EXPECT_FALSE(steerings.steerings[0].container->activeSelf());
    Tick(2);
    EXPECT_TRUE(steerings.steerings[0].container->activeSelf());
    // Catching up must not change which vehicle is driven.
    EXPECT_EQ(session.currentVehicle, &pickup);
}

// The settings change after both widgets are enabled and no frame is ticked, so each change has to
// reach the layouts at once.
TEST_F(DrivingControlsTest, LayoutsFollowTheSettings) {
    Object& steering = Object::Create("Steering").Hidden();
    auto& layouts = steering.Add<SteeringUI>();
    layouts.steeringTypes = {Hidden("Buttons"), Hidden("Stick")};
    Object& arm = Object::Create("Arm").Hidden();
    auto& arms = arm.Add<ExcavatorSteeringType>();
    // Each layout carries its own number, and the check below compares that number with the
    // setting, not the layout's place in the list.
    for (int type : {0, 1, 2}) arms.steeringTypes.push_back({Hidden("Layout" + std::to_string(type)), type});
    steering.SetActive(true);
    arm.SetActive(true);

    using Layout = GameSettings::ExcavatorSteering;
    struct Case {
        int steering;
        Layout arm;
    };
    // Steering 5 lies beyond the two layouts, so neither may show, while the arm layout still
    // follows its own setting in the same case.
    for (const Case c : {Case{0, Layout::DEFAULT}, Case{1, Layout::SAE}, Case{0, Layout::ISO}, Case{5, Layout::SAE}}) {
        SCOPED_TRACE(c.steering);
        GameSettings::Instance().SetSteeringValue(c.steering);
        GameSettings::Instance().SetExcavatorSteeringISO(c.arm);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(layouts.steeringTypes[i]->activeSelf(), i == c.steering);
        for (const SteeringLabel& label : arms.steeringTypes)
            EXPECT_EQ(label.controls->activeSelf(), label.steeringType == int(c.arm));
    }
}

TEST_F(DrivingControlsTest, AnExcavatorToggleSendsItsActionAndALetGoHidesIt) {
    struct Case {
        const char* action;
        bool positive;
        float value;
        bool staysShown;
    };
    // The sign of the value comes from isPositive: the same action is sent as 1 or as -1.
    // DisconnectCargo also hides its button, while DisconnectTool leaves it up for another press.
    for (const Case c : {Case{"DisconnectTool", true, 1, true}, Case{"DisconnectTool", false, -1, true},
                         Case{"DisconnectCargo", true, 1, false}}) {
        SCOPED_TRACE(c.action);
        sent.clear();
        Object& button = Object::Create("Toggle");
        auto& toggle = button.Add<UIExcavatorToggle>();
        toggle.toggle = button.Add<Toggle>();
        toggle.eventName = c.action;
        toggle.isPositive = c.positive;
        toggle.ToggleChanged();
        // Comparing the whole record also proves that one press sends exactly one action.
        EXPECT_EQ(sent, (std::vector<std::pair<std::string, float>>{{c.action, c.value}}));
        EXPECT_EQ(button.activeSelf(), c.staysShown);
    }
}

TEST_F(DrivingControlsTest, TheFlatbedIconShowsThePanelsOnlyOnceTheTruckIsSlow) {
    Object& truck = Object::Create("Flatbed").Hidden();
    auto& body = truck.Add<Rigidbody>(1000);
    // Without gravity, the velocity set in each case is the only motion the body is given.
    body.useGravity = false;
    auto& flatbed = truck.Add<Flatbed>();
    flatbed._rigidbody = body;
    auto& bed = truck.Child("Bed").Add<CargoContainer>();
    truck.SetActive(true);
    Drive(flatbed);

    Object& control = Object::Create("Panels");
    auto& icon = control.Add<UIFlatbedButton>();
    icon.open = control.Child("Open").Add<Image>();
    icon.closed = control.Child("Closed").Add<Image>();
    struct Case {
        bool isOpen;
        float speed;
        bool showsOpen;
    };
    // The cases share one icon, and the fast ones must keep the earlier picture. At speed 3 the
    // closed bed still shows as open, left from the first case; at 0.5 the icon catches up and
    // shows closed; at 1 the bed is open again but the icon stays closed. The limit therefore lies
    // above 0.5 and no higher than 1.
    for (const Case c : {Case{true, 0, true}, Case{false, 3, true}, Case{false, 0.5f, false}, Case{true, 1, false}}) {
        SCOPED_TRACE(c.speed);
        bed.isOpen = c.isOpen;
        body.SetVelocity({0, 0, c.speed});
        icon.KeyUp();
        EXPECT_EQ(icon.fb, &flatbed);
        EXPECT_EQ(icon.open->object().activeSelf(), c.showsOpen);
        EXPECT_EQ(icon.closed->object().activeSelf(), !c.showsOpen);
    }
}

TEST_F(DrivingControlsTest, TheTrailerToggleCannotStayOnWithNothingCoupled) {
    Object& control = Object::Create("RampButton");
    auto& button = control.Add<UISemiTruckButton>();
    button.button = control.Add<Toggle>();
    // The tag sits on the trailer and the coupling on a child, so the button has to get from one
    // to the other.
    const auto trailer = [](bool flatbed, bool coupled) -> Object& {
        Object& made = Object::Create("Trailer").Tagged("Trailer");
        auto& coupling = made.Child("Coupling").Add<TrailerConector>();
        coupling.flatbed = flatbed;
        coupling.conected = coupled;
        return made;
    };

    struct Case {
        std::vector<std::pair<bool, bool>> trailers; ///< Flatbed, coupled.
        bool on, flatbed, lowbed;
        int found;
    };
    // Two uncoupled trailers are both counted but still turn the toggle off. A coupled one keeps
    // it on and sets exactly one flag, low bed or flatbed, by its own kind.
    for (const Case& c :
         {Case{{}, false, false, false, 0}, Case{{{true, false}, {false, false}}, false, false, false, 2},
          Case{{{false, true}}, true, false, true, 1}, Case{{{true, true}}, true, true, false, 1}}) {
        SCOPED_TRACE(c.found);
        RefList<Object> made;
        for (auto [flatbed, coupled] : c.trailers) made.push_back(trailer(flatbed, coupled));
        // The toggle is forced on before each check, so finding it off shows that the checker
        // turned it off.
        button.button->SetOnSilently(true);
        button.ButtonChecker();
        EXPECT_EQ(button.button->isOn(), c.on);
        EXPECT_EQ(button.TrailerFlatBed, c.flatbed);
        EXPECT_EQ(button.TrailerLowBed, c.lowbed);
        EXPECT_EQ(button.nullNumb, c.found);
        // The trailers of this case must be gone before the next one counts its own, hence the
        // destruction and the frame after it.
        for (const Ref<Object> each : made) each->Destroy();
        Tick();
    }
}

TEST_F(DrivingControlsTest, TheHookIconKeepsTheFirstHookAndShowsWhetherItHoldsSomething) {
    Object& crane = Object::Create("Crane");
    Vehicle& vehicle = crane.Add<Vehicle>();
    auto& hook = crane.Child("Hook").Add<JointConnector>();
    crane.Child("Spare").Add<JointConnector>();
    // The vehicle is announced before the icon is enabled, so the icon must pick its hook from the
    // vehicle already being driven.
    Drive(vehicle);

    Object& control = Object::Create("HookIcon").Hidden();
    auto& icon = control.Add<JointConnectorButton>();
    icon.imageOn = control.Child("On");
    icon.imageOff = control.Child("Off");
    control.SetActive(true);
    EXPECT_EQ(icon.connector, &hook);

    Object& load = Object::Create("Load");
    // The last pass empties the hook again, so the images are checked in both directions.
    for (const bool holds : {false, true, false}) {
        hook.curDragableProduct = holds ? load.Add<DragableObject>() : Ref<DragableObject>{};
        Tick();
        EXPECT_EQ(icon.imageOn->activeSelf(), holds);
        EXPECT_EQ(icon.imageOff->activeSelf(), !holds);
    }
}

TEST_F(DrivingControlsTest, ThePourToggleFollowsTheDrivenMixer) {
    Object& control = Object::Create("Pour");
    auto& pour = control.Add<CementMixerDropButton>();
    pour.button = control.Add<Toggle>();
    // A frame runs with no vehicle driven, which the button has to get through.
    Tick();
    auto& mixer = Object::Create("Mixer").Add<ConcreteMixer>();
    auto& other = Object::Create("Truck").Add<Vehicle>();

    struct Case {
        Vehicle* driven;
        bool unloading, on;
    };
    // In the third case the mixer still pours but another vehicle is driven, so the toggle goes
    // off. Driving the mixer again turns it back on, though the pour itself never changed.
    for (const Case c :
         {Case{&mixer, false, false}, Case{&mixer, true, true}, Case{&other, true, false}, Case{&mixer, true, true}}) {
        SCOPED_TRACE(c.driven->object().name);
        Drive(*c.driven);
        mixer.unloading = c.unloading;
        Tick();
        EXPECT_EQ(pour.button->isOn(), c.on);
    }
    // The mixer is still unloading from the last case, so the toggle has to return to on by the
    // next frame.
    pour.button->SetOnSilently(false);
    Tick();
    EXPECT_TRUE(pour.button->isOn()) << "a press that did not start or stop the pour is undone";
}

TEST_F(DrivingControlsTest, TheDriveButtonLeavesTheMenuOnce) {
    int loads = 0;
    Scenes::Define("GameHUD", [&](Scene& /*scene*/) { ++loads; });
    auto& drive = Object::Create("Drive").Add<DriveButton>();
    // Both presses come before any frame has passed, so the second arrives while the first load is
    // still pending and must not add another.
    drive.Drive();
    drive.Drive();
    Tick(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(drive.isActive);
}

} // namespace
} // namespace bw
