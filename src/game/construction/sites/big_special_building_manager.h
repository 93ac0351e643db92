#pragma once

#include "game/construction/sites/special_building.h"

namespace bw {

class BigSpecialBuildingManager;
class BuildingGroundProxy;
class SpecialBuildingProject;

/// One of the buildings of a landmark that has several.
class SpecialBuildingPart : public Tracked {
public:
    /// Turns and moves the building to its place in the landmark.
    SpecialBuildingPart(Building& building, Quat rotation, Vec3 position, BigSpecialBuildingManager& owner);

    Ref<Building> build;
    Ref<BuildingProject> project;
    Ref<BuildingSaveData> bsd;
    Ref<BigSpecialBuildingManager> sbm;

    void Init();
    PlotData Save() const;
    void Load(const PlotData& record);
    /// The part has reported progress.
    void UpdatePercentage();
    /// True for the part that the HUD and the route follow.
    bool IsLeading() const;
    /// The done share of its steps.
    float Share() const;

private:
    friend class BigSpecialBuildingManager;

    float lastShare_ = 0; ///< At the last progress report.
};

/// A landmark of several buildings, which stand side by side in one pit and can be built in any order.
///
/// `building` is the part that the player last made progress on.
class BigSpecialBuildingManager : public SpecialBuilding {
public:
    Ref<SpecialBuildingProject> specialProject;
    Ref<BuildingGroundProxy> ground;                             ///< The shared pit.
    Vec3 buildingSpawnOffset{0, 0.38f, 0};                       ///< Added to each part's own position.
    std::vector<std::unique_ptr<SpecialBuildingPart>> buildings; ///< Empty before the start and after the finish.

    bool CanBuild() const override;
    void SpawnFinishedBuilding(bool loading) override;
    std::vector<PlotData> SaveMultipleData() override;
    void LoadBuildingData(const PlotData& record) override;
    void UpdatePercentage() override;
    void LoadDataForBuilding(const PlotData& record);

    /// A part has run out of steps. True when it was the last, which then holds the statistics of them all.
    bool EndPart(Building& part);
    /// A part's restore is over. Once all are, the site reports itself restored.
    void PartRestored();

private:
    void OnStart() override;

    Routine Init() override;
    void ShowFinishedLook() override;
    Routine RestorePart(std::shared_ptr<const PlotData> record);
    void WritePlotData(PlotData& record) const;
    void LeadWithUnfinishedPart();

    int partsToRestore_ = 0;
};

} // namespace bw
