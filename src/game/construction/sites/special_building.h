#pragma once

#include "engine/scene/template.h"
#include "game/construction/sites/on_map_area.h"

namespace bw {

/// A landmark: a site with one project of its own, which can be built once.
class SpecialBuilding : public OnMapArea {
public:
    /// The id under which a landmark's overall progress is announced.
    static constexpr int kWholeSiteId = -1;

    Ref<Object> beforeConstruction; ///< Shown until the site is taken.
    Ref<Object> afterConstruction;  ///< Shown when a landmark of several parts is finished.
    float percentage = 0;           ///< Of the whole site, in 0..1.
    bool initiated = false;         ///< The building has been placed.

    /// Takes the site, when it can be built.
    void Claim() override;
    /// The project's building, or each part's, can be placed.
    virtual bool CanBuild() const;
    void SpawnFinishedBuilding(bool loading) override;
    void LoadData(const PlotData& record) override;
    PlotData SaveData() override;
    virtual void LoadBuildingData(const PlotData& record);
    void UpdatePercentage() override;

    void SpawnModel();
    void SpawnSecondModel();
    /// Pays the project's price and the whole part of `bonus`.
    void GetReward(float bonus) const;

protected:
    void OnStart() override;

    /// Places the building and starts it.
    virtual Routine Init();
    virtual void ShowFinishedLook();

private:
    void PlaceModel(const Template& model);
    Routine RestoreBuilding(std::shared_ptr<const PlotData> record);
    void CheckAchievements() const;
};

} // namespace bw
