#pragma once

#include "game/construction/building/building_fixture.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/session/records/plot_data.h"

namespace bw {

/// Contract sites and landmarks on which hand-driven steps are built, with the wall clock under the test's control.
class LandmarkTest : public BuildingTest {
protected:
    LandmarkTest();

    /// A contract of two steps, paid 100 and 250.
    QuestProject& MakeContract(BuildingProject::ProjectSize size = BuildingProject::ProjectSize::SMALL);
    /// A contract site of that size whose list holds the projects. It has drawn its first offer.
    QuestArea& MakeContractSite(const RefList<QuestProject>& offers,
                                BuildingProject::ProjectSize size = BuildingProject::ProjectSize::SMALL);
    /// A fresh site of the same catalogue entry in place of the old one, restored from the record after the game
    /// was closed for so long.
    QuestArea& RestoreContractSite(QuestArea& saved, const PlotData& record, double minutesAway = 0);

    /// A single landmark of three steps, paid 100, 200 and 300, with a finished model.
    SpecialBuilding& MakeLandmark();
    SpecialBuilding& RestoreLandmark(SpecialBuilding& saved, const PlotData& record);

    /// A landmark of parts, each of two steps paid 100 and 200, side by side.
    BigSpecialBuildingManager& MakeLandmarkOfParts(int parts);
    BigSpecialBuildingManager& RestoreLandmarkOfParts(BigSpecialBuildingManager& saved,
                                                      const std::vector<PlotData>& records);

    /// Moves the wall clock on, and lets the site's timer look at it.
    void PassMinutes(double minutes);

    /// Hands the site its records as a load does, and lets the restore run.
    void Load(OnMapArea& site, const std::vector<PlotData>& records);

    /// Finishes every step of the building.
    void Complete(Building& building);

    DateTime now;

private:
    Object& SiteRoot(const char* name);
    template <class Site>
    Site& AddSite(Object& root, Ref<PlotObject> entry);

    int serial_ = 0;
};

} // namespace bw
