#include "content/screens/kit/basics.h"
#include "content/screens/menus/dialog.h"
#include "content/screens/menus/pause.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/startup/ui_pause.h"
#include "menu_fixture.h"

namespace bw {
namespace {

/// A company in play, with the town's pause panel open over it.
class PauseTest : public MenuTest {
protected:
    PauseTest() {
        StoreCompanies(1);
        StartGame(false);
        GameController::Instance()->currentProfile = StoredCompanies().at(0);
        Scenes::Define(SceneNames::kHud, [this](Scene& scene) {
            Object& hud = scene.Root("GameHUD");
            screens::AddCanvas(hud);
            auto& screens = hud.Child("Screens").Add<ScreenManager>();
            pause = screens::BuildPausePanel(hud).panel;
            screens::BuildModalWindow(hud);
            screens.initiallyOpen = pause;
        });
        Scenes::Load(SceneNames::kHud);
        Tick(30);
    }

    int SaveNumber() const { return Profiles::Instance().GetProfilesList().at(0)->lastSaveID; }
    static void FailEveryWrite() {
        Files::ObserveChanges([](std::string_view name) { throw FileError("no room for " + std::string(name)); });
    }

    Ref<UIPause> pause;
};

TEST_F(PauseTest, AFailedSaveSaysSoAndKeepsThePlayerInTheGame) {
    for (const char* control : {"Save", "Save and leave"}) {
        const int before = SaveNumber();
        FailEveryWrite();
        Tap(control);
        Files::ObserveChanges(nullptr);
        EXPECT_TRUE(Shows("The game could not be saved")) << control;
        Tap("OK");
        Wait(2);
        EXPECT_FALSE(QLNotifications2::Instance().Exists(NotificationTypes::GAMESAVED)) << control;
        EXPECT_TRUE(IsLoaded(SceneNames::kHud)) << control;
        EXPECT_EQ(GameController::Instance()->currentProfile, StoredCompanies().at(0)) << control;
        EXPECT_EQ(SaveNumber(), before) << control;
    }
}

TEST_F(PauseTest, SavingAndLeavingTakesNoInputUntilTheMenuIsThere) {
    const int before = SaveNumber();
    Tap("Save and leave");
    EXPECT_EQ(SaveNumber(), before + 1);
    EXPECT_FALSE(GameController::Instance()->currentProfile);
    EXPECT_FALSE(CanTap("Resume")) << "the panel could be closed over a level with no company";
    ScreenManager::GetInstance()->ClosePanel(); // Even a panel closed by other means does not stop the way out.
    ASSERT_TRUE(WaitUntil([] { return IsLoaded(SceneNames::kMenu) && !IsLoaded(SceneNames::kHud); }, 2));
}

} // namespace
} // namespace bw
