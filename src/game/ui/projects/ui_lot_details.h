#pragma once

#include "game/ui/projects/project_panel.h"

namespace bw {

class Button;

/// The "LotDetails" panel: an owned lot and the project on it, shown as the project choice shows one, and the sale
/// of the lot back.
class UILotDetails : public ProjectPanel {
public:
    static constexpr std::string_view kPanelId = "LotDetails";

    Ref<Button> sellButton; ///< Hidden on every opening: a sale would pay the whole project's value.

    /// The lot's header, then its project; a lot without one shows only its header.
    void BuildPanel() override;
    void DisplayProjectData(Ref<BuildingProject> project) override;
    /// Pays the lot's price back and gives it up, when its site can be cleared; closes the panel either way.
    void SellLot();

private:
    void OnEnable() override;
    void ShowProjectParts(bool shown);
};

/// Gives the company's lot back for its price, when the site can be cleared: the shared part of every sale. Answers
/// whether it was sold.
bool SellPlotBack(Plot& lot, bool isOwned);
/// Whether the company's records hold the lot as owned: the last record of its asset decides.
bool RecordedAsOwned(const Plot& lot);

} // namespace bw
