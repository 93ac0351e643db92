/*
 * Registers a NotificationObject in Resources for each listed type, at a path made of the folder
 * and the type's name. The types and their settings are fixed here in code, and the name in the
 * path ties an asset to its type.
 */
#include "game/hud/notifications/notification_assets.h"

#include "game/hud/notifications/ql_notifications2.h"

#include <fmt/format.h>

#include <array>

namespace bw {

namespace {

using enum NotificationTypes;

/// The types that the game sends. The others are never shown, and need no asset.
constexpr std::array kSentTypes = {
    MATCHING_WALL_NOT_FOUND,
    TOO_HIGH_PREFAB_QUEUE,
    MOVE_VEHICLES,
    NO_PARKINGSPACE_IN_BASE,
    NO_PRODUCT_IN_NOT_CURRENT_VEHICLE,
    WRONG_PRODUCTS_FOR_TASK,
    CANT_SPAWN_PREFAB,
    GAMESAVED,
    CAR_PLUS,
    CANT_CLOSE,
    NO_CARGO_SPACE,
    CEMENT_MIXER_NO_CONCRETE,
    CEMENT_MIXER_WRONG_PLEACE_FOR_CONCRETE,
    CRANE_CARGO_CONNECTED,
    CRANE_CARGO_DISCONNECTED,
    CRANE_CARGO_IS_READY_DISCONNECT,
    TRAILER_CONNECTED,
    TRAILER_DISCONNECTED,
    EXCAVATOR_WRONG_TOOL,
    CEMENT_MIXER_EXIT_SHOP_ACTIVE,
    CEMENT_MIXER_IN_SHOP_BUY_CONCRETE,
    CEMENT_MIXER_IN_SHOP_ACTIVE,
    CEMENT_MIXER_IN_SHOP_FULL,
    FORKLIFT_CARGO_ISNT_SAFE,
    CARGO_TO_WALLS,
    CRANE_TO_WORKING_MODE,
    CRANE_TO_MOVING_MODE,
    END_BUILDING_REMOVE_VEHICLE,
    CAR_RESTARTED,
    CAR_RESTARTED_ON_SITE,
    MATERIALS_WAS_BOUGHT,
    LOT_WAS_BOUGHT,
    CEMENT_POMP_CONECTED,
    CEMENT_POMP_DISCONECTED,
    CANT_DELIVER_PRODUCT_TO_CONSTR_SITE,
    CANT_SELL_PRODUCT,
    ACHIEVEMENT,
    EMPTY_SCOOP,
    CEMENT_MIXER_CHANGE_PLEACE_FOR_CONCRETE,
};

} // namespace

// A type missing from kSentTypes gets no asset here, so a newly sent message has to be added to
// that list as well.
void BuildNotificationAssets() {
    for (const NotificationTypes type : kSentTypes) {
        const std::string path = fmt::format("{}/{}", NotificationObject::kFolder, NameOf(type));
        // An asset already at this path is kept as it is, so the two fields below are set only on
        // assets made here.
        if (Resources::Load<NotificationObject>(path)) continue;
        auto& asset = Resources::Add<NotificationObject>(path);
        asset.notificationType = type;
        // Two achievements may well come at once, and the second must be shown too.
        asset.isTimeBlockable = type != ACHIEVEMENT;
    }
}

} // namespace bw
