#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/ground/pit/building_ground_proxy.h"

namespace bw::driver {
namespace {

/// A part of a landmark digs only its own hole of the pit that the parts share, in front of its own building.
void PlaySharedPitDig(Operator& op, Building& building) {
    const Ref<BuildingGroundProxyReceiver> hole = building.CurrentWork().As<BuildingGroundProxyReceiver>();
    if (!hole || !hole->ground) throw CommandError("the step's hole lies in no shared pit");
    DigHole(op, building, *hole->ground, hole->trackingVerts, building.transform());
}

} // namespace

StepPlayer SharedPitDigPlayer() { return PlaySharedPitDig; }

} // namespace bw::driver
