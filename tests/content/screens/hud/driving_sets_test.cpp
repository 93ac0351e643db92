/*
 * Builds the whole HUD and puts its driving controls through their variants to check where they
 * lie on the screen. ForEveryLook does the walking: it announces a set's category, selects a mode
 * and a layout, updates the widgets and calls back with a label and the set's path. The overlap
 * test runs it at three screen sizes and compares the visible controls with one another and with
 * the area kept for the machine; the other test checks that the known categories have a set.
 */
#include "content/screens/hud/game_hud.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widgets.h"
#include "game/hud/driving/machine_steering_switch.h"
#include "game/hud/driving/ui_steerings.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/game_settings.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace bw {
namespace {

/// The whole HUD, to be shown with every control set in each of its modes and layouts.
class DrivingSetsTest : public EngineTest {
protected:
    DrivingSetsTest() {
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
        Object::Create("Hub").Add<EventsManager>();
        screens::BuildGameHud(Scenes::Active());
        steerings = FindObject("Canvas")->GetInChildren<UISteerings>();
        Tick();
    }

    /// Every way a set can look: each mode, and in each the steering and excavator layouts of the settings.
    template <class Look>
    void ForEveryLook(const Look& look) {
        for (const UIVehicleSteeringsDict& set : steerings->steerings) {
            // Announces the set's category through the event, so that the HUD itself brings up the
            // matching controls.
            Named::VehicleUiCategory.Run(set.id);
            const Ref<MachineSteeringSwitch> modes = set.container->Get<MachineSteeringSwitch>();
            // A set without a switch has a single look, so it is still visited once per layout;
            // one with two modes makes six calls.
            const int modeCount = modes ? Count(modes->items) : 1;
            for (int mode = 0; mode < modeCount; ++mode) {
                if (modes) modes->SelectItem(mode);
                for (const int layout : {0, 1, 2}) {
                    // One number drives both settings, so the pairs 0-0, 1-1 and 2-2 are seen, not
                    // all nine combinations.
                    GameSettings::Instance().SetSteeringValue(layout);
                    GameSettings::Instance().SetExcavatorSteeringISO(GameSettings::ExcavatorSteering(layout));
                    // Must come before the callback, which reads the rectangles that this update
                    // works out.
                    Widgets::UpdateLayout();
                    look(fmt::format("{} mode {} layout {}", set.id, mode, layout), set.container->Path());
                }
            }
        }
    }

    // Initialized before the constructor's body runs, so the session exists by the time the HUD is
    // built.
    GameController& session = Object::Create("Session").Add<GameController>();
    Ref<UISteerings> steerings;
};

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so controls that merely touch do not overlap: one from 0 to 100
    // and the next from 100 on are accepted.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(DrivingSetsTest, EveryCategoryThatVehiclesAnnounceHasASet) {
    std::set<std::string> ids;
    for (const UIVehicleSteeringsDict& set : steerings->steerings) ids.insert(set.id);
    for (const char* category : {"Pickup", "TransportTruck", "Flatbed", "VehicleExcavator", "Crane", "SemiTractor",
                                 "Forklift", "VehicleDumper", "CementMixer", "CementPomp", "Loader"})
        EXPECT_TRUE(ids.contains(category)) << category;
}

TEST_F(DrivingSetsTest, NoControlOverlapsAnotherOrTheMachineOrLeavesTheScreen) {
    // A wide, a nearly square and a very wide screen, since controls crowd differently on each.
    for (const auto& size : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        const int width = size.first, height = size.second; // Named, not bound, so that the lambda can take them.
        Screen::SetSize(width, height);
        // Where the machine stands, behind the camera's target.
        const Rect machine{width * 0.35f, height * 0.3f, width * 0.3f, height * 0.4f};
        ForEveryLook([&](const std::string& look, const std::string& setPath) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, look));
            // The orbit widget is left out by its path, so it is held to none of the checks below.
            std::vector<VisibleWidget> controls;
            for (const VisibleWidget& widget : Widgets::ListVisible())
                if (widget.control && widget.path != "Canvas/Orbit") controls.push_back(widget);
            // Without this, a set that failed to appear would pass for want of controls to
            // compare. A failure leaves the lambda, and the walk goes on with the next look.
            ASSERT_TRUE(std::ranges::any_of(controls, [&](const VisibleWidget& w) {
                return w.path.starts_with(setPath);
            })) << "the set shows";
            for (std::size_t i = 0; i < controls.size(); ++i) {
                EXPECT_FALSE(controls[i].offScreen) << controls[i].path;
                // At 1280x720 the machine's area starts at 448, 216 and measures 384 by 288.
                EXPECT_FALSE(Overlap(controls[i].rect, machine)) << controls[i].path;
                // Starts after i, so that each pair is compared once and no control with itself.
                for (std::size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect))
                        << controls[i].path << " and " << controls[j].path;
            }
        });
    }
}

} // namespace
} // namespace bw
