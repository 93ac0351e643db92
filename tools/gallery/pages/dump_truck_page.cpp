#include "content/fleet/tipper.h"
#include "content/models/dumptruck/articulated_dumper.h"
#include "content/models/dumptruck/dump_truck.h"
#include "engine/scene/object.h"
#include "game/ground/materials/mesh_mixer.h"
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

    // And one with most of a load of dirt heaped in its tub.
    Object& loaded = stage.Place("Loaded dump truck", {-8, 0, 0});
    BuildDumpTruck(loaded);
    MeshMixer& heap = fleet::AddTipperHeap(*loaded.FindDescendant(kTipper), fleet::DumpTruckLoad(loaded));
    heap.quantity = 0.8f;
    heap.UpdateMesh();
    stage.LookAround("loaded-", loaded);
}

void BuildDumperPage(Stage& stage) {
    using namespace models::dumptruck;
    Object& straight = stage.Place("Articulated dumper");
    BuildArticulatedDumper(straight);
    stage.LookAround("", straight);

    // Beside it, a second one turning, with its tub up.
    Object& turning = stage.Place("Turning dumper", {9, 0, 0});
    BuildArticulatedDumper(turning);
    turning.FindDescendant(kFrontHalf)->transform().SetLocalEuler({0, 30, 0});
    turning.FindDescendant(kDumperTub)->transform().SetLocalEuler({-45, 0, 0});
    stage.LookAround("tipping-", turning);
}

} // namespace bw::gallery
