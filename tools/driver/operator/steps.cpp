#include "driver/operator/operator.h"

namespace bw::driver {

StepPlayer PlayerOfKind(std::string_view kind) {
    static const OrderedMap<std::string_view, StepPlayer> players{
        {"BuildingGround", DigPlayer()},
        {"BuildingWithTemplates", SnappingPlayer()},
        {"BuildingWoodenWalls", SnappingPlayer()},
        {"BuildingGroundProxyReceiver", SharedPitDigPlayer()},
        {"FinishConstruction", CleanupPlayer()},
        {"ProductDeliveryTask", DeliveryPlayer()},
        {"RollingGround", RollingPlayer()},
        {"ConcreteGround", SlabPlayer()},
        {"PillarsGround", PillarsPlayer()},
    };
    return players.Get(kind);
}

} // namespace bw::driver
