/*
 * Opens the contract panel of the built HUD once for each job and checks that it has something to
 * show. The constructor sets up content, events and HUD in that order; the test then gathers
 * special projects and contracts in one list and, for each, hands the job to the panel, opens it
 * through the ScreenManager, reads its widgets and goes back.
 */
#include "content/content.h"
#include "content/screens/hud/game_hud.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/ui/contracts/ui_contract_details.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/project_stage.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// The HUD's contract panel as the map opens it, on the jobs that the town offers.
class ContractsPanelScreenTest : public EngineTest {
protected:
    ContractsPanelScreenTest() {
        RegisterContent(); // The catalogue, and the models that its pictures are drawn from.
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        // The event list and the manager stand before the HUD is built, so that whatever in the
        // HUD looks for them at its start finds them.
        Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
        Object::Create("Hub").Add<EventsManager>();
        screens::BuildGameHud(Scenes::Active());
        Tick();
    }
};

TEST_F(ContractsPanelScreenTest, EveryLandmarkAndContractShowsItsNameTaskRowsAndPicture) {
    const Ref<ScreenManager> manager = ScreenManager::GetInstance();
    ASSERT_TRUE(manager);
    const Ref<UIContractDetails> panel = manager->GetPanelById(UIContractDetails::kPanelId).As<UIContractDetails>();
    ASSERT_TRUE(panel) << "the HUD mounts the contract panel";
    RefList<BuildingProject> jobs;
    for (const char* name : {"BusStation", "Church", "Pipeline", "SportsGround"})
        jobs.push_back(Folders::Find<BuildingProject>(name, Folders::kSpecialProjects));
    // Contracts go into the same list as the special projects, since the panel takes either kind
    // under "project".
    for (const Ref<QuestProject> contract : Resources::LoadAll<QuestProject>(Folders::kQuestProjects))
        jobs.push_back(contract);
    for (const Ref<BuildingProject> job : jobs) {
        // Also catches a name above that the catalogue does not hold.
        ASSERT_TRUE(job);
        SCOPED_TRACE(job->name);
        // The parameters must be in place before the panel opens, as it fills itself from them.
        panel->panelParams = {{"project", job}};
        manager->CloseAndOpenPanelWithId(UIContractDetails::kPanelId);
        Tick();
        EXPECT_FALSE(panel->contractName->text().empty());
        // The rows are pooled, so the pool may hold more of them than this job uses; a row counts
        // if it is active and has text.
        const auto shown = std::ranges::count_if(panel->stageLabelsPool, [](Ref<UIProjectStageTaskItem> row) {
            return row->object().activeSelf() && !row->label->text().empty();
        });
        EXPECT_GT(shown, 0);
        EXPECT_TRUE(panel->picture->sprite && panel->picture->object().activeInHierarchy()) << "what the job builds";
        // Closes the panel again, so that the next job starts from the same state.
        manager->Back();
        Tick();
    }
}

} // namespace
} // namespace bw
