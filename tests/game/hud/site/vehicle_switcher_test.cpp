/*
 * Opens the vehicle switcher through its toggle and checks which vehicles get an icon, how wide
 * the strip becomes and how far it scrolls. The vehicles come from the session's owned and rental
 * lists, which the tests fill before each opening. The scroll position is a plain calculation and
 * is tested without the widget.
 */
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/ui_change_vehicle.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class VehicleSwitcherTest : public EngineTest {
protected:
    VehicleSwitcherTest() {
        Object& holder = Object::Create("Switcher").Hidden();
        switcher = &holder.Add<UIChangeVehicle>();
        switcher->toggle = holder.Child("Toggle").Add<Toggle>();
        switcher->vehiclesList = holder.Child("Strip").Add<WidgetRect>();
        switcher->vehiclesContainer = switcher->vehiclesList->object().Child("Icons");
        switcher->vehicleItemPrefab = Template("VehicleIcon", [](Object& root) {
            auto& item = root.Add<UIChangeVehicleItem>();
            item.arrow = root.Child("Arrow").Add<Image>();
        });
        holder.SetActive(true);
    }

    // The defaults describe a vehicle that is listed; clearing the first flag or setting the
    // second keeps an owned one out.
    Vehicle& Owned(bool available = true, bool transported = false) {
        Vehicle& vehicle = Object::Create("Owned").Add<Vehicle>();
        vehicle.isAvailable = available;
        vehicle.isTransported = transported;
        session.ownedVehicles.push_back(vehicle);
        return vehicle;
    }

    int Icons() const { return Count(switcher->vehiclesContainer->GetAllInChildren<UIChangeVehicleItem>()); }

    GameController& session = Object::Create("Session").Add<GameController>();
    UIChangeVehicle* switcher = nullptr;
};

TEST_F(VehicleSwitcherTest, ListsWhatMayBeDrivenNowAndSizesTheStripForAtMostFour) {
    Owned();
    Owned(false);
    Owned(true, true); // Carried on a trailer.
    Vehicle& rented = Object::Create("Rented").Add<Vehicle>();
    rented.isTransported = true;
    session.rentalVehicles.push_back(rented);
    Owned();

    switcher->toggle->SetOn(true);
    // Three of five: the first and last owned vehicles and the rented one, which is listed
    // although it is marked as transported.
    EXPECT_EQ(Icons(), 3);
    EXPECT_EQ(switcher->vehiclesList->width(), 3 * UIChangeVehicle::kIconWidth);

    switcher->toggle->SetOn(false);
    for (int more = 0; more < 4; ++more) Owned();
    switcher->toggle->SetOn(true);
    Tick(); // The icons of the last opening go at the end of the tick.
    EXPECT_EQ(Icons(), 7);
    // Seven icons are listed, but the width stops at four; the others have to be scrolled to.
    EXPECT_EQ(switcher->vehiclesList->width(), 4 * UIChangeVehicle::kIconWidth);
}

TEST_F(VehicleSwitcherTest, ScrollsTowardsTheNeededIconOnlyPastTheFirstTwo) {
    struct Case {
        int needed, icons;
        float position;
    };
    // With seven icons the position is 0 up to index 1, 0.5 at index 3 and 1 at index 5. An index
    // past the last icon, such as 6 of 5, still gives 1 and not more.
    for (const Case& c : {Case{0, 7, 0}, Case{1, 7, 0}, Case{3, 7, 0.5f}, Case{5, 7, 1}, Case{6, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.needed << " of " << c.icons);
        EXPECT_FLOAT_EQ(UIChangeVehicle::ScrollTowards(c.needed, c.icons), c.position);
    }
}

} // namespace
} // namespace bw
