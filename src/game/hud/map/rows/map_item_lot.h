#pragma once

#include "game/hud/map/rows/map_item.h"

namespace bw {

class Plot;
class UIButtonData;

/// The row of a lot: buy it, choose its project, see its details, track it.
class MapItemLot : public MapSiteItem {
public:
    Ref<UIButtonData> buyLotButton, sellLotButton, sellLotAndBuildingButton, detailsButton;
    Ref<Button> chooseProjectButton;
    Ref<Object> lockedIcon, finishedBuilding;
    bool owned = false;

    void Build() override;
    void BuyPlot();
    void SellPlot();
    void ShowPlotInfo();
    void ShowBuildingProjects();

    void PurchaseSuccessful();
    void PurchaseFailed() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnMessage(const Message& message) override;
    void MarkTask() override;
    void ShowOwned(const Plot& lot);
    void ShowForSale(Plot& lot);

    bool built = false;
};

} // namespace bw
