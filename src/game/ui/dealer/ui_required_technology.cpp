/*
 * Compares one needed vehicle with the player's records and shows the result through the icon's
 * colour and the store mark. `Build` stores the answer in `possess`, and `OpenDealer` relies on
 * that stored value, so `Build` has to run again after the fleet changes.
 */
#include "game/ui/dealer/ui_required_technology.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/events_manager.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/vehicles/vehicle_type.h"

#include <fmt/format.h>

namespace bw {
namespace {

using Level = VehicleObject::VehicleLevel;

/// The bigger variant of a category is named as such.
bool IsBig(Level level) { return level >= Level::MEDIUM; }

} // namespace

void UIRequiredTechnology::Build() {
    // Reset before the early return below, so that a need without a category reads as not met and
    // shows no dots.
    possess = false;
    for (const Ref<Object> dot : dots)
        if (dot) dot->SetActive(false);
    if (!vehicleType) return;
    if (vehicleCategoryName) vehicleCategoryName->SetText(Caption());
    possess = FleetMeetsNeed();
    if (icon) {
        icon->sprite = IconOf(*vehicleType);
        icon->color = possess ? possessColor : notPossessColor;
        icon->SetEnabled(icon->sprite != nullptr);
    }
    if (storeIcon) storeIcon->SetActive(!possess);
}

// Needs a `vehicleType`, which `Build` checks first. A level below MEDIUM gives the category
// alone; from MEDIUM up the word for big precedes it.
std::string UIRequiredTechnology::Caption() const {
    std::string type = Localization::TranslateName("VEHICLE_TYPE_", vehicleType->categoryName);
    if (!IsBig(vehicleLevel)) return type;
    return fmt::format("{} {}", Localization::TranslateName("BIG", vehicleType->categoryName), type);
}

// A bigger vehicle of the category does the work of a smaller one.
bool UIRequiredTechnology::FleetMeetsNeed() const {
    // A record counts when its category is the same and its level is equal or higher: a need for
    // MEDIUM is met by a MEDIUM vehicle, but not by one below it. Records without a vehicle are
    // passed over.
    const Profile* profile = Profile::Current();
    if (!profile) return false;
    return std::ranges::any_of(profile->vehicles, [&](const VehicleData& record) {
        const Ref<VehicleObject> asset = record.vehicleObject;
        return asset && asset->vehicleType == vehicleType && asset->vehicleLevel >= vehicleLevel;
    });
}

void UIRequiredTechnology::OpenDealer(std::string_view panelId) {
    if (possess) return;
    // A panel found by its id is active when this returns, so the selection below goes out after
    // the dealer has opened.
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->CloseAndOpenPanelWithId(panelId);
    EventsManager::DealerSelectVehicle(vehicleType, int(vehicleLevel));
    std::string label;
    if (vehicleCategoryName) label = vehicleCategoryName->text();
    else if (vehicleType)
        label = fmt::format("{}{}{}", IsBig(vehicleLevel) ? Localization::Translate("BIG") + " " : "", object().name,
                            Localization::TranslateName("VEHICLE_TYPE_", vehicleType->categoryName));
    QLAnalytics::Firebase_LogSelectContent("Show_vehicle_in_store", label);
}

} // namespace bw
