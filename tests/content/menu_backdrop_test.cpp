/*
 * Follows one MenuScenery through the screens, from the first one to the loaded level and back to
 * the menu. The test keeps the Ref that it took at the start: as long as it holds, the same
 * picture is alive, and it turns false once the picture is destroyed.
 */
#include "content/menu_backdrop.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/scenery/menu_scenery.h"
#include "game/session/events/events_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// The first screen, a menu and the loading screen each ask for the picture; the level brings a camera of its own.
class MenuBackdropTest : public EngineTest {
protected:
    MenuBackdropTest() {
        for (const std::string_view screen : {"Splash", "Menu"})
            Scenes::Define(screen, [](Scene& scene) { ShowMenuBackdrop(scene); });
        Scenes::Define("Loading", [](Scene& scene) { ShowMenuBackdrop(scene).DrawOverTheLevel(); });
        Scenes::Define("Level", [](Scene& scene) { scene.Root("MainCamera").Tagged(Camera::kMainTag).Add<Camera>(); });
    }

    void Show(std::string_view scene, LoadMode mode = LoadMode::Single) {
        Scenes::Load(scene, mode);
        Tick(2);
    }
};

TEST_F(MenuBackdropTest, ThePictureIsBuiltOnceForTheScreensAndLeavesWithTheLoadedLevel) {
    Show("Splash");
    const Ref<MenuScenery> picture = MenuScenery::Current();
    ASSERT_TRUE(picture);
    EXPECT_EQ(Camera::Main(), picture->view) << "the menus are seen through the picture's camera";

    for (const std::string_view screen : {"Menu", "Loading"}) {
        Show(screen);
        EXPECT_TRUE(picture) << screen << " built the picture again";
        // A second picture could stand beside the first without harming the Ref, so the count is
        // checked as well.
        EXPECT_EQ(FindAll<MenuScenery>().size(), 1u) << screen;
    }

    // Loaded additively, as the loading screen has to stay while the level comes in beneath it.
    Show("Level", LoadMode::Additive);
    const Ref<Camera> levelCamera = Scenes::Find("Level")->roots().front()->Get<Camera>();
    EXPECT_EQ(Camera::Main(), levelCamera) << "the level's components took the picture's camera for theirs";
    // The camera of greater depth draws later, so the picture still covers the level although Main
    // already gives the level's camera.
    EXPECT_GT(picture->view->depth, levelCamera->depth) << "the level shows through the loading screen";

    // The picture leaves on this event and not on the load itself.
    EventsManager::OnGameLoaded.Raise();
    Tick();
    EXPECT_FALSE(picture);

    Show("Menu");
    EXPECT_TRUE(MenuScenery::Current()) << "back from the level, the menu has its picture again";
}

} // namespace
} // namespace bw
