#include "content/models/dumptruck/dump_truck.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildDumpTruckPage(Stage& stage) {
    using namespace models::dumptruck;
    Object& lowered = stage.Place("Dump truck");
    BuildDumpTruck(lowered);
    stage.LookAround("", lowered);

    // Beside it, a second one tipping, with its tailgate swung out.
    Object& tipping = stage.Place("Tipping dump truck", {8, 0, 0});
    BuildDumpTruck(tipping);
    tipping.FindDescendant(kTipper)->transform().SetLocalEuler({-kTipAngle, 0, 0});
    tipping.FindDescendant(kTailgate)->transform().SetLocalEuler({30, 0, 0});
    stage.LookAround("tipping-", tipping);
}

} // namespace bw::gallery
