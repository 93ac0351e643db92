/*
 * Checks that F1 opens and closes the workshop canvas, and that the cheats, the company panel and
 * the older map on it respond. The fixture first builds what those screens list: three map areas
 * in the session and one building in the older registry. The canvas is made after them, and the
 * expected row and marker counts follow from these numbers.
 */
#include "content/development/workshop.h"
#include "content/screens/kit/basics.h"
#include "engine/input/synthetic_input.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/legacy/buildings.h"
#include "game/construction/sites/on_map_area.h"
#include "game/developer/debug_mode_activator.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/hud/map/legacy/ui_map_plot.h"
#include "game/session/game_controller.h"
#include "game/ui/legacy/legacy_panels.h"
#include "game/ui/legacy/ui_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class WorkshopTest : public EngineTest {
protected:
    WorkshopTest() {
        for (int i = 0; i < 3; ++i) {
            // Hidden until its plot entry is set, so the area wakes with it. The sites stand 100 m
            // apart, from x = 4300 to 4500.
            Object& site = Object::Create("Site").At({4300.f + 100 * float(i), 55, 2500}).Hidden();
            auto& area = site.Add<OnMapArea>();
            area.plotObj = Resources::Add<PlotObject>("Plots/Lot" + std::to_string(i));
            site.SetActive(true);
            session.onMapAreaList.push_back(area);
        }
        auto& registry = Object::Create("Buildings").Add<Buildings>();
        registry.buildingSites.push_back(Object::Create("Works").Add<Building>());
        canvas = workshop::BuildWorkshop(Object::Create("Workshop"));
        Tick();
    }

    // A tick after each change lets the key be seen down and then up. Without the second one, the
    // next press of the same key could not count as a new one.
    void Press(const char* key) {
        SyntheticInput::Key(key, true);
        Tick();
        SyntheticInput::Key(key, false);
        Tick();
    }

    // Member initialisers run before the constructor's body, so the session exists when the body
    // adds areas to it.
    GameController& session = Object::Create("Session").Add<GameController>();
    Ref<Object> canvas;
};

TEST_F(WorkshopTest, F1ShowsTheCheatsTheOlderPanelsAndTheOlderMap) {
    EXPECT_FALSE(canvas->activeSelf()) << "Hidden until it is asked for";
    Press("F1");
    ASSERT_TRUE(canvas->activeSelf());
    auto& cheats = *canvas->GetInChildren<DebugModeActivator>();
    EXPECT_FALSE(cheats.buttons->activeSelf());
    cheats.DebugMode();
    EXPECT_TRUE(cheats.buttons->activeSelf());

    auto& panels = *canvas->GetInChildren<UIManager>();
    panels.OpenPanel("Company");
    Tick();
    auto& company = *canvas->GetInChildren<UIPanelCompany>();
    EXPECT_TRUE(company.object().ChildAt(0).activeSelf());
    EXPECT_EQ(company.content->childCount(), 1) << "A row for the one site of the older registry";

    // The map is closed at first, so the search must include inactive objects.
    auto& map = *canvas->GetInChildren<UIMapOld>(Inactive::Include);
    map.Open();
    Tick();
    int markers = 0;
    // The pool can hold spare markers that are switched off, so only active ones count: one for
    // each of the three areas.
    for (const Ref<UIMapPlot>& marker : map.plotRectTranPool) markers += marker->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(markers, 3);

    Press("F1");
    EXPECT_FALSE(canvas->activeSelf());
}

} // namespace
} // namespace bw
