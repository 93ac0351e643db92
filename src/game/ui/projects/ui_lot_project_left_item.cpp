/*
 * Draws a project's row and keeps it in step with two events. A click changes nothing in the row
 * directly: it sends the project round, and each enabled row, the clicked one included, compares
 * it with its own and sets its status. The other event redraws the row, which refreshes the mark
 * for a project already on a lot.
 */
#include "game/ui/projects/ui_lot_project_left_item.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/sprites_atlas.h"

namespace bw {

void UILotProjectLeftItem::OnEnable() {
    ListenWhileEnabled(Named::LotProjectSelected(), this, [this] { LotProjectSelected(); });
    ListenWhileEnabled(Named::LotProjectsSelectItem(), this,
                       [this](Ref<BuildingProject> project) { ItemSelected(project); });
}

void UILotProjectLeftItem::Build() {
    if (projectIcon && buildingProject) {
        projectIcon->sprite = IconOf(*buildingProject);
        projectIcon->SetEnabled(projectIcon->sprite != nullptr);
    }
    if (projectName && buildingProject) projectName->SetText(buildingProject->ShownName());
    if (!alreadyBuildIcon) return;
    const Ref<GameController> session = GameController::Instance();
    // Skips empty entries in the session's lots; the match is the same project object, not an
    // equal name.
    const bool built = session && buildingProject && std::ranges::any_of(session->parcelsList, [&](const Ref<Plot>& lot) {
                           return lot && lot->project == buildingProject;
                       });
    alreadyBuildIcon->SetActive(built);
}

void UILotProjectLeftItem::SetStatus(bool value) {
    UILeftItem::SetStatus(value);
    // Rows that don't match the selection get false here, so they log nothing.
    if (value)
        QLAnalytics::Firebase_LogSelectContent("Select_project",
                                               buildingProject ? buildingProject->projectName : "Unknown");
}

void UILotProjectLeftItem::Click() { Named::LotProjectsSelectItem.Run(buildingProject); }

} // namespace bw
