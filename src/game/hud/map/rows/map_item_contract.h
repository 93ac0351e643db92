#pragma once

#include "game/hud/map/rows/map_item.h"

namespace bw {

class QuestArea;
class UIButtonData;

/// The row of a landmark or a contract: take the job, and track it.
class MapItemContract : public MapSiteItem {
public:
    Ref<Text> profit;
    int profitValue = 0; ///< The sum of the phases' prices.
    Ref<Button> detailsButton, takeJobButton;
    Ref<Text> progressValue;
    Ref<UIButtonData> breakeJobButton;

    void Build() override;
    void StateChanged() override;
    void TakeJob();
    void ShowDetails() {}
    void BreakJob() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void MarkTask() override;
    void ShowProgress();
    void ShowProfit();
    /// A timed contract's row: the offer, or the running contract and its time left.
    void BuildOffer(QuestArea& offer);
    bool MayTakeJob() const;

    bool built = false;
};

} // namespace bw
