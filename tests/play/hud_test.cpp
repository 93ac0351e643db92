// The driving HUD's ways round the town and out of trouble, played with the keys and the controller.
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/tracked_site.h"
#include "game/layers.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <nlohmann/json.hpp>

namespace bw::driver {
namespace {

// Height is left at 0 because the distances to it are taken with the vehicle's own height set to 0
// too.
constexpr Vec3 kBase{4346, 0, 2506};

class HudTest : public PlayTest {
protected:
    // Runs before each test's body, so every test starts with a company made and a second of play
    // behind it.
    HudTest() { Do("company Acme\nwait 1"); }

    /// Whether a text is on the screen, as a player would read it.
    bool Shows(std::string_view text) {
        // The text must match a widget's whole text, so a longer label that merely contains it
        // doesn't count. The answer is const json, where looking up a missing key is undefined: it
        // must hold "widgets", and each widget visited a "text".
        const nlohmann::json answer = nlohmann::json::parse(Do("widgets"));
        for (const nlohmann::json& widget : answer["widgets"])
            if (widget["text"] == text) return true;
        return false;
    }

    // Inactive objects are included so that the map is found while it is closed, as the tests that
    // read its camera or rows before opening it need.
    Ref<UIMap> Map() { return FindFirst<UIMap>(Inactive::Include); }
    bool MapOpen() { return Map() && Map()->object().activeInHierarchy(); }
};

TEST_F(HudTest, TheResetDialogAndTheMapOpenFromTheirKeysAndButtons) {
    struct Case {
        const char* name;
        const char* press;
        const char* close;
    };
    // Each script's line breaks part its commands. A pad button stays down until it is set to 0,
    // so a tap is a 1, a short wait and a 0.
    const Case resets[] = {
        {"Backspace", "key press Backspace", "key press Escape"},
        {"the left stick's button, tapped", "pad leftstick 1\nwait 0.1\npad leftstick 0", "pad b 1\nwait 0.1\npad b 0"},
    };
    for (const Case& c : resets) {
        Do(c.press);
        Do("wait 0.5");
        EXPECT_TRUE(Shows("Stuck?")) << c.name;
        Do(c.close);
        Do("wait 0.5");
        EXPECT_FALSE(Shows("Stuck?")) << c.name;
    }
    const Case maps[] = {
        {"M", "key press M", "key press M"},
        {"the controller's Back", "pad back 1\nwait 0.1\npad back 0", "pad back 1\nwait 0.1\npad back 0"},
        {"a tap", "tap SmallMap", "key press Escape"},
    };
    for (const Case& c : maps) {
        Do(c.press);
        Do("wait 0.5");
        EXPECT_TRUE(MapOpen()) << c.name;
        Do(c.close);
        Do("wait 0.5");
        EXPECT_FALSE(MapOpen()) << c.name;
    }
}

TEST_F(HudTest, OnTheMapTheKeysAndTheControllerPanAndZoom) {
    Do("key press M\nwait 0.5");
    const Ref<Camera> camera = Map()->renderTextureCam;
    // Read after the map has opened, so that whatever opening does to the camera isn't taken for
    // panning or zooming.
    const Vec3 start = camera->transform().position();
    const float size = camera->orthographicSize;
    // The two inputs are told apart by axis: D is judged by x, the stick by z. Pushing the stick
    // up is -1.
    Do("key down D\nwait 0.5\nkey up D\npad righty -1\nwait 0.5\npad righty 0\nwait 0.5");
    EXPECT_GT(camera->transform().position().x, start.x + 1) << "D shows what lies east";
    EXPECT_GT(camera->transform().position().z, start.z + 1) << "the right stick pushed up shows what lies north";
    Do("key press U\nwait 0.2");
    EXPECT_LT(camera->orthographicSize, size);
    Do("pad lefttrigger 1\nwait 0.1\npad lefttrigger 0\nwait 0.2");
    // Exact equality holds the trigger to undoing the one step that U zoomed in, with no drift
    // left over.
    EXPECT_EQ(camera->orthographicSize, size);
}

TEST_F(HudTest, TheSwitcherDrivesTheTappedVehicleAndTabTheNextOne) {
    Do("tap Toggle\nwait 0.5\ntap \"Compact Excavator\"\nwait 1");
    // The bw:: is needed: the driver namespace has a DrivenVehicle of its own, which answers a
    // reference and can't be tested for null.
    ASSERT_TRUE(bw::DrivenVehicle());
    EXPECT_EQ(bw::DrivenVehicle()->object().name, "CompactExcavator");
    EXPECT_FALSE(Shows("Flatbed Truck")) << "the strip closes";
    Do("key press Tab\nwait 1");
    EXPECT_NE(bw::DrivenVehicle()->object().name, "CompactExcavator");
    EXPECT_FALSE(Shows("Finish this step now?"));
    Do("key press N\nwait 0.5");
    EXPECT_FALSE(Shows("Finish this step now?")) << "no step is tracked, so N has no button to press";
}

TEST_F(HudTest, ARentedMachineCanNeitherBeResetNorSentAwayByItsKeys) {
    const Ref<Vehicle> driven = bw::DrivenVehicle();
    ASSERT_TRUE(driven);
    GameController::Instance()->rentalVehicles.push_back(driven);
    // The list was changed directly, so the event is raised by hand, for the same vehicle.
    EventsManager::VehicleChanged(*driven);
    const Vec3 before = driven->transform().position();
    Do("key press Backspace\nkey press B\nwait 3");
    EXPECT_FALSE(Shows("Stuck?"));
    EXPECT_LT(Distance(driven->transform().position(), before), 1);

    // The same vehicle, no longer rented, now answers B, which shows that it was the rental that
    // held it back above.
    GameController::Instance()->rentalVehicles.clear();
    EventsManager::VehicleChanged(*driven);
    struct Case {
        const char* name;
        const char* press;
    };
    for (const Case& c :
         {Case{"B", "key press B"},
          Case{"the left shoulder with the right stick held",
               "pad rightstick 1\npad leftshoulder 1\nwait 0.1\npad leftshoulder 0\npad rightstick 0"}}) {
        // Placed afresh for each case, since the one before ends at the base. From kBase this is
        // 214 by 94, about 234 away, well over the 150 asserted.
        Do("place 4560 2600 0\nwait 1");
        ASSERT_GT(Distance(driven->transform().position().WithY(0), kBase), 150);
        Do(c.press);
        Do("wait 3");
        EXPECT_LT(Distance(driven->transform().position().WithY(0), kBase), 60) << c.name << " sends it to the base";
    }
}

TEST_F(HudTest, OnlyTheMapsCameraSeesTheMapsIconsAndRoute) {
    const RefList<Camera> cameras = FindAll<Camera>();
    // With fewer than two cameras the loop couldn't compare the map's camera with another.
    ASSERT_GE(cameras.size(), 2);
    for (const Ref<Camera> camera : cameras)
        EXPECT_EQ(camera->cullingMask.Has(layers::kMap), camera->object().name == "MapCamera") << camera->object().name;
}

TEST_F(HudTest, TheMapsCameraDrawsIntoThePictureThatShows) {
    const Ref<Camera> camera = Map()->renderTextureCam;
    const auto pictureOf = [](std::string_view path) { return FindObject(path)->Get<TextureImage>()->texture; };
    const TexturePtr corner = pictureOf("Canvas/SmallMap/Picture");
    const TexturePtr screen = pictureOf("Canvas/Map/Safe/Body/Content/Display/Picture");
    // Were both pictures one texture, the target checks below would pass without the camera ever
    // switching.
    ASSERT_NE(corner, screen);
    EXPECT_LT(corner->width(), screen->width()) << "the corner map is drawn small";
    EXPECT_EQ(camera->target, corner);
    Do("key press M\nwait 0.5");
    EXPECT_EQ(camera->target, screen);
    Do("key press M\nwait 0.5");
    EXPECT_EQ(camera->target, corner);
}

TEST_F(HudTest, OpeningAndClosingTheMapAHundredTimesGrowsNothing) {
    // One round before counting, so that anything made on the first opening belongs to the
    // baseline.
    Do("key press M\nwait 0.3\nkey press M\nwait 0.3");
    const std::size_t objects = AllObjects(Inactive::Include).size();
    const int mapListeners = EventsManager::OnMapEnableAction.ListenerCount();
    const std::size_t rows = Map()->mapItems.size();
    ASSERT_GT(rows, 0);
    int opened = 0;
    for (int i = 0; i < 100; ++i) {
        Do("key press M\nwait 0.2");
        // Counts the rounds that found the map open. M toggles it, so a single lost press would
        // swap open and closed from there on and leave the count short of 100.
        opened += MapOpen();
        Do("key press M\nwait 0.2");
    }
    EXPECT_EQ(opened, 100);
    EXPECT_FALSE(MapOpen());
    EXPECT_EQ(AllObjects(Inactive::Include).size(), objects);
    EXPECT_EQ(EventsManager::OnMapEnableAction.ListenerCount(), mapListeners);
    EXPECT_EQ(Map()->mapItems.size(), rows);
}

} // namespace
} // namespace bw::driver
