/*
 * Drives the contract details panel for landmarks and for timed contract offers, from the shown
 * tasks, value and time to the job being taken. The constructor wires the panel's widgets by hand
 * on an inactive object and then activates it. Tests build the panel with a project or offer, with
 * an icon, or from its panelParams, then call TakeJob or click the button and wait before they
 * check who owns the site. Several tests share one project between two sites, because just the
 * icon can then tell which site is meant.
 */
#include "landmark_fixture.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/hud/map/map_icon_point.h"
#include "game/session/records/profile.h"
#include "game/session/storage/profiles.h"
#include "game/ui/contracts/ui_contract_details.h"
#include "game/ui/projects/project_stage.h"

namespace bw {
namespace {

class ContractPanelTest : public LandmarkTest {
protected:
    ContractPanelTest() {
        Object& root = Object::Create("Contracts");
        // Keeps the panel from starting before its widgets and the row template are assigned.
        root.SetActive(false);
        panel = root.Add<UIContractDetails>();
        panel->takeJobButton = root.Child("Take").Add<Button>();
        panel->predictedValueText = root.Child("Value").Add<Text>();
        panel->timeText = root.Child("Time").Add<Text>();
        panel->timeLine = panel->timeText->object();
        panel->expColors.push_back(root.Child("Level").Add<Image>());
        panel->stagesContainer = root.Child("Tasks");
        // The panel makes its task rows from this template and keeps them in stageLabelsPool.
        panel->stageItemTemplate = Template("Task row", [](Object& row) {
            UIProjectStageTaskItem& item = row.Add<UIProjectStageTaskItem>();
            item.label = row.Child("Label").Add<Text>();
        });
        root.SetActive(true);
    }

    // Links the icon to the landmark, which is how the panel gets from a project to one particular
    // site.
    Ref<MapIconPoint> IconOf(SpecialBuilding& site) {
        MapIconPoint& icon = site.object().Child("IconContainer").Child("NewMapIcon").Add<MapIconPoint>();
        icon.type = MapIconPoint::MapIconType::CONTRACT;
        icon.specialBuilding = site;
        return icon;
    }

    // Levels count from 1 and the table from 0, so level must be at least 1. The experience goes
    // into a single skill, and the assertion confirms that this is enough for the level.
    void ReachLevel(int level) {
        session.currentProfile->profileData.skillDigging = Profiles::levels[std::size_t(level - 1)].threshold;
        ASSERT_EQ(session.currentProfile->playerLevel(), level);
    }

    // Pooled rows that are not needed are switched off and stay in the pool, so its size alone
    // would not tell how many tasks are shown.
    int ActiveRows() const {
        return int(std::ranges::count_if(panel->stageLabelsPool,
                                         [](Ref<UIProjectStageTaskItem> row) { return row->object().activeSelf(); }));
    }

    Ref<UIContractDetails> panel;
};

TEST_F(ContractPanelTest, ALandmarkShowsItsTasksAndValueAndIsTakenOnlyAtItsLevel) {
    SpecialBuilding& site = MakeLandmark();
    site.project->requiredExp = 2;
    // Makes the tasks count whatever the soil, so that the rows and the value do not depend on
    // plot types.
    site.project->ignoreTerrainType = true;
    site.project->phases[0]->price = 1000;
    site.project->phases[1]->price = 2500;
    site.project->phases[2]->price = 0;
    panel->Build(site.project, IconOf(site));

    EXPECT_EQ(ActiveRows(), 3);
    // 1000 + 2500 + 0 = 3500, and the finish bonus adds a tenth: 3850.
    EXPECT_EQ(panel->predictedValueText->text(), "3850") << "the phases' prices with the finish bonus";
    EXPECT_FALSE(panel->timeLine->activeSelf()) << "a landmark has no deadline to show";
    EXPECT_FALSE(panel->takeJobButton->interactable());
    EXPECT_EQ(panel->expColors[0]->color, panel->red);
    // Calls the method directly, past the disabled button, to show that the level is checked there
    // as well.
    panel->TakeJob();
    Wait(2);
    EXPECT_FALSE(site.owned) << "below the level nothing is claimed";
    EXPECT_EQ(session.currentSelectedConsruction, Ref<OnMapArea>(site)) << "but the site is tracked";

    ReachLevel(2);
    // Without arguments it rebuilds for the site already shown and reads the player's new level.
    panel->Build();
    EXPECT_TRUE(panel->takeJobButton->interactable());
    EXPECT_EQ(panel->expColors[0]->color, panel->white);
    panel->takeJobButton->Click();
    Wait(2);
    EXPECT_TRUE(site.owned);
    EXPECT_TRUE(site.building);
}

TEST_F(ContractPanelTest, OfTwoSitesOfOneProjectTheJobTakenIsTheIconsSite) {
    SpecialBuilding& first = MakeLandmark();
    SpecialBuilding& second = MakeLandmark();
    // The project is now the same object for both sites, so a search by project could find the
    // first one.
    second.project = first.project;
    panel->Build(first.project, IconOf(second));
    panel->TakeJob();
    Wait(2);
    EXPECT_FALSE(first.owned);
    EXPECT_TRUE(second.owned);
}

TEST_F(ContractPanelTest, PhasesForNoSoilShowNoTaskAndAddNoValueAndALargerJobGetsMoreRows) {
    SpecialBuilding& site = MakeLandmark();
    // With no parcel type left, none of the tasks applies to the site and the phases' prices drop
    // out of the value.
    for (const Ref<ConstructionPhase> phase : site.project->phases)
        for (const Ref<ConstructionTask> task : phase->tasks) task->activePlotTypes = PlotObject::ParcelType::None;
    panel->Build(site.project, IconOf(site));
    EXPECT_EQ(ActiveRows(), 0);
    EXPECT_EQ(panel->predictedValueText->text(), "0");

    QuestProject& small = MakeContract();
    small.ignoreTerrainType = true;
    // Built without an icon, which is enough for showing a project.
    panel->Build(small, nullptr);
    EXPECT_EQ(ActiveRows(), 2);
    // Ignoring the terrain overrides the None set above, so the three tasks return. The two rows
    // used for the contract have to grow to three.
    site.project->ignoreTerrainType = true;
    panel->Build(site.project, IconOf(site));
    EXPECT_EQ(ActiveRows(), 3);
}

TEST_F(ContractPanelTest, AnOfferShowsItsRewardAndTimeAndTakingItStartsTheContract) {
    QuestProject& contract = MakeContract();
    contract.ignoreTerrainType = true;
    QuestArea& site = MakeContractSite({contract});
    site.rewardMultiplier = 1;
    // An offer is passed as its site, so no icon is needed to know whose job is taken.
    panel->Build(site, nullptr);
    EXPECT_EQ(panel->predictedValueText->text(), "350");
    EXPECT_EQ(panel->timeText->text(), "20 min");
    // The opposite of a landmark, whose time line is hidden.
    EXPECT_TRUE(panel->timeLine->activeSelf());

    panel->TakeJob();
    Wait(2);
    EXPECT_TRUE(site.owned);
    EXPECT_TRUE(site.building);
}

TEST_F(ContractPanelTest, OpenedFromTheMapItShowsAndTakesTheJobOfTheIconsOwnSite) {
    // The map hands the panel its icon, and a landmark's project, and then builds it.
    SpecialBuilding& first = MakeLandmark();
    SpecialBuilding& second = MakeLandmark();
    second.project = first.project;
    // Build() without arguments takes its subject from these parameters. The icon points to the
    // second site although the project came from the first.
    panel->panelParams = {{"project", Ref<BuildingProject>(first.project)}, {"icon", IconOf(second)}};
    panel->Build();
    EXPECT_EQ(ActiveRows(), 3);
    panel->TakeJob();
    Wait(2);
    EXPECT_FALSE(first.owned);
    EXPECT_TRUE(second.owned);

    QuestProject& contract = MakeContract();
    contract.ignoreTerrainType = true;
    QuestArea& offer = MakeContractSite({contract});
    offer.rewardMultiplier = 1;
    MapIconPoint& icon = offer.object().Child("IconContainer").Child("NewMapIcon").Add<MapIconPoint>();
    icon.type = MapIconPoint::MapIconType::CONTRACT;
    // Sets questArea and leaves specialBuilding empty; Site() returns the offer from it.
    icon.questArea = offer;
    EXPECT_EQ(icon.Site(), Ref<OnMapArea>(offer));
    // No project this time: the panel has to find the contract through the icon's site. The
    // assignment also drops the landmark's project from the earlier parameters.
    panel->panelParams = {{"icon", Ref<MapIconPoint>(icon)}};
    panel->Build();
    EXPECT_EQ(panel->predictedValueText->text(), "350");
    EXPECT_EQ(panel->timeText->text(), "20 min");
    panel->TakeJob();
    Wait(2);
    EXPECT_TRUE(offer.owned);
    EXPECT_TRUE(offer.building);
}

} // namespace
} // namespace bw
