/*
 * Fills a side-list row from its site's marker and passes a tap on to the map. Build picks the
 * name and icon from the profile's ownership record and the lot's project. SelectProject marks the
 * row, then its marker, and last hands the lot to UIMapOld, which unmarks the row and marker
 * tracked before.
 */
#include "game/hud/map/legacy/ui_map_item.h"
#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h" // before the building, which holds records

#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/sites/plot.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/hud/map/legacy/ui_map_plot.h"
#include "game/session/records/profile.h"

namespace bw {
namespace {

constexpr std::string_view kProjectIconFolder = "BuildingProjectIcons/";
constexpr std::string_view kLotIcon = "Icons/Lot_icon";

bool Owned(const OnMapArea& site) {
    Profile* profile = Profile::Current();
    bool owned = false;
    // The loop runs to the end, so with several records for one site the last decides. No profile
    // or no plotObj counts as not owned.
    if (profile && site.plotObj)
        for (const PlotData& record : profile->plots)
            if (record.plotObject == site.plotObj) owned = record.owned;
    return owned;
}

} // namespace

void UIMapTrackableProject::SetSelected(bool selected) {
    if (trackingIconOn) trackingIconOn->SetActive(selected);
    if (trackingIconOff) trackingIconOff->SetActive(!selected);
    _isSelected = selected;
}

void UIMapTrackableProject::Build() {
    transform().SetLocalScale(kOne);
    if (!plot || !plot->area) return;
    const bool owned = Owned(*plot->area);
    const Ref<Plot> lot = plot->area->object().Get<Plot>();
    const auto show = [this](const std::string& name, std::string_view icon) {
        if (itemName) itemName->SetText(name);
        if (itemIcon) itemIcon->sprite = Resources::Load<Sprite>(icon);
    };
    if (lot && lot->project) {
        if (owned) show(lot->project->projectName, std::string(kProjectIconFolder) + lot->project->smallIcon);
        else show("Free parcel", kLotIcon);
        // This clears an earlier selection, so a row that is to start out selected must be
        // selected after Build, as UIMapOld::CreateProject does.
        SetSelected(false);
    } else {
        show(owned ? "Your parcel" : "Free parcel", kLotIcon);
    }
}

void UIMapTrackableProject::SelectProject() {
    const Ref<UIMapOld> map = object().GetInParents<UIMapOld>(Inactive::Include);
    if (!map || isSelected()) return;
    SetSelected(true);
    if (plot) plot->SetSelected(true);
    // A site without a Plot component passes null, for which the map finds no marker.
    map->SelectProject(plot && plot->area ? Ref<Plot>(plot->area->object().Get<Plot>()) : nullptr, true);
}

} // namespace bw
