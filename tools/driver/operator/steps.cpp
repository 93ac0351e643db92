/*
 * Looks up the player for a step by the name of its kind, in one fixed table where several kinds
 * may share a player, as kits and wooden walls do.
 */
#include "driver/operator/operator.h"

namespace bw::driver {

StepPlayer PlayerOfKind(std::string_view kind) {
    // Built once, on the first call, and kept for later ones. The keys are views that own no text,
    // so they must be literals or other strings that outlive the table.
    static const OrderedMap<std::string_view, StepPlayer> players{
        {"BuildingGround", DigPlayer()},
        {"BulldozingGround", BreakingPlayer()},
        {"BuildingBrickWalls", PalletsPlayer()},
        {"BuildingWithTemplates", SnappingPlayer()},
        {"BuildingWoodenWalls", SnappingPlayer()},
        {"BuildingGroundProxyReceiver", SharedPitDigPlayer()},
        {"FinishConstruction", CleanupPlayer()},
        {"ProductDeliveryTask", DeliveryPlayer()},
        {"RoofBuilding", PalletsPlayer()},
        {"RollingGround", RollingPlayer()},
        {"ConcreteGround", SlabPlayer()},
        {"PillarsGround", PillarsPlayer()},
        {"SimpleSplitedCementGround", PumpedFloorsPlayer()},
        // A haul has no work of its own: its slot names it.
        {"DirtDeliveryMonoTask", HaulPlayer()},
    };
    return players.Get(kind);
}

} // namespace bw::driver
