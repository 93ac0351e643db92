/*
 * Drives the older panel manager and the company and template panels through their own calls, on
 * small scenes built by hand. The first test follows plain panels in and out of the manager's
 * history; the second lets the rows of one panel lead to the other and back. Each panel gets a
 * scriptName equal to its object's name, which is also what OpenPanel is called with, and a first
 * child that starts switched off.
 */
#include "game/construction/building/building.h"
#include "game/construction/legacy/building_object.h"
#include "game/construction/legacy/buildings.h"
#include "game/ui/frame/ui_panel.h"
#include "game/ui/legacy/legacy_panels.h"
#include "game/ui/legacy/ui_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A panel with nothing to fill in.
class PlainPanel : public UIPanel {
public:
    void Build() override {}
};

using LegacyPanelsTest = EngineTest;

TEST_F(LegacyPanelsTest, TheOlderManagerKeepsTheLastFivePanelsAndGoesBackToTheOldest) {
    Object& ui = Object::Create("UI");
    std::vector<Ref<PlainPanel>> panels;
    for (int i = 0; i < 7; ++i) {
        Object& child = ui.Child("Panel" + std::to_string(i));
        child.Child("Content").SetActive(false);
        auto& panel = child.Add<PlainPanel>();
        panel.scriptName = child.name;
        panels.push_back(panel);
    }
    auto& legacy = ui.Add<UIManager>();
    for (int i = 0; i < 7; ++i) legacy.OpenPanel("Panel" + std::to_string(i));
    EXPECT_EQ(legacy.activePanel(), panels[6]);
    // Panel6 is active, so Panel0 to Panel5 went into the history. It has five places, so Panel0
    // fell out, and 1 to 5 come back oldest first. Each call also removes what it returns.
    for (int expected = 1; expected <= 5; ++expected) EXPECT_EQ(legacy.GetFromQueue(), panels[expected]);
    EXPECT_FALSE(legacy.GetFromQueue()) << "an empty queue answers none";

    legacy.CloseActivePanel();
    EXPECT_EQ(legacy.GetFromQueue(), panels[6]) << "a closed panel goes into the history";

    legacy.OpenPanel("Panel0");
    legacy.OpenPanel("Panel1"); // The history holds Panel0 now.
    // Takes Panel0 out of the history and puts Panel1, the panel being left, into it; the last
    // check finds it there.
    legacy.Back();
    EXPECT_EQ(legacy.activePanel(), panels[0]);
    EXPECT_TRUE(panels[0]->object().ChildAt(0).activeSelf());
    EXPECT_FALSE(panels[1]->object().ChildAt(0).activeSelf());
    EXPECT_EQ(legacy.GetFromQueue(), panels[1]);
}

TEST_F(LegacyPanelsTest, TheCompanyPanelListsEachSiteOnceAndItsTemplatesChooseAndGoBack) {
    auto& registry = Object::Create("Buildings").Add<Buildings>();
    for (int i = 0; i < 2; ++i) registry.buildingSites.push_back(Object::Create("Site").Add<Building>());
    auto& choice = Resources::Add<BuildingObject>("Buildings/Cabin");
    choice.templatePath = "Cabin";
    registry.templates.push_back(choice);

    Object& ui = Object::Create("UI");
    // The pointer is never read. It only tells the compiler which Panel to make, so callers pass a
    // typed null.
    const auto panel = [&ui]<class Panel>(std::string name, Panel*) -> Panel& {
        Object& object = ui.Child(name);
        object.Child("Content").SetActive(false);
        auto& made = object.Add<Panel>();
        made.scriptName = std::move(name);
        made.content = object.Child("Rows");
        return made;
    };
    auto& company = panel("Company", static_cast<UIPanelCompany*>(nullptr));
    auto& templates = panel("TempleSelection", static_cast<UIPanelTempleSelection*>(nullptr));
    auto& legacy = ui.Add<UIManager>();

    legacy.OpenPanel("Company");
    // OpenPanel has opened this panel once already. A second opening must replace the rows, not
    // add to them: two sites give two rows, not four.
    company.Open();
    Tick();
    EXPECT_EQ(company.content->childCount(), 2) << "Opened twice, each site shows once";

    // Without a site to start, a chosen template only goes back.
    legacy.OpenPanel("TempleSelection");
    Tick();
    ASSERT_EQ(templates.content->childCount(), 1);
    auto row = templates.content->ChildAt(0).Get<UITemplateItem>();
    row->SelectTemplate();
    EXPECT_EQ(legacy.activePanel(), Ref<UIPanel>(company));

    // A site's row starts it and opens the choice for it.
    auto site = company.content->ChildAt(0).Get<UIBuildingItem>();
    site->ActivateBuilding();
    EXPECT_TRUE(registry.buildingSites[0]->isActive);
    EXPECT_EQ(legacy.activePanel(), Ref<UIPanel>(templates));
    // Checks only that a site was passed along, not which one.
    EXPECT_TRUE(templates.panelParams.Contains("building"));
}

} // namespace
} // namespace bw
