#pragma once

#include "engine/scene/template.h"
#include "game/construction/sites/on_map_area.h"

namespace bw {

class DragableProduct;
class Inapp;
class Vehicle;

/// A lot that the player buys, builds a project of their choice on, and may sell.
class Plot : public OnMapArea {
public:
    bool spawnBuildingInStart = true; ///< Starts `project` as soon as the lot is enabled.
    bool isAvailableForPurchase = true;
    Template buildingTemplate;

    /// Dearer near other running sites, and with a project on it. An owner gets less.
    int GetPrice(bool isOwned) const;
    /// What buying the lot asks of the payment system: the lot's entry at today's price in coins.
    Inapp CoinPurchase() const;
    bool CanSell() const { return false; }
    /// Starts a project, unless one is running.
    void Init(Ref<BuildingProject> proj, int constructionId, bool isPreview);
    /// Moves vehicles off, returns loose products to the warehouse and removes the building. Always true.
    bool ClearPlotSite();
    void ClearPlot();

    void SpawnFinishedBuilding(bool loading) override;
    void LoadData(const PlotData& record) override;
    PlotData SaveData() override;

private:
    void OnEnable() override;
    void OnStart() override;

    struct Occupants {
        RefList<Vehicle> vehicles;
        RefList<DragableProduct> products; ///< Those that belong to no site.
    };

    /// What the active colliders in the lot's trigger boxes belong to now. Beds and forks carry a load's colliders, so
    /// the trigger's own reports of who came and went would miss some.
    Occupants OnPlotNow() const;
    /// Moves those vehicles off, sends those pieces to the warehouse and removes the building.
    bool Clear(const Occupants& occupants);
    /// Whether the company has finished each project that lots offer.
    static bool EveryProjectDone();
    void PlaceFinishedModel(bool loading);
};

} // namespace bw
