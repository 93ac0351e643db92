/*
 * Holds what concrete grounds share: the tally of litres, the guidance for a truck driver and the
 * return of saved heights. The tally is restored on load and added to the building's statistics
 * when the step finishes, so litres poured before a save count too. Saved heights come back in a
 * routine that waits for the mesh and sets `loaded` at its end, which a derived ground can wait
 * for.
 */
#include "game/ground/concrete/cement_parent_ground.h"

#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/stores/place.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/cargo_vehicle.h"
#include "game/vehicles/places/spawn_point.h"

namespace bw {

void CementParentGround::Finish(bool /*skipped*/) {
    if (build && build->stats) build->stats->cementUsed += receivedCargo;
}

void CementParentGround::LoadVariables(const PlotData& record) {
    receivedCargo = record.currentPhaseCementUsed;
    Ground::LoadVariables(record);
}

Ref<Transform> CementParentGround::GetQuestTarget() {
    const Ref<Transform> target = Ground::GetQuestTarget();
    const Ref<GameController> session = GameController::Instance();
    // Only a target that is the building itself is reconsidered.
    if (!session || !build || target != Ref<Transform>(build->transform())) return target;
    const Ref<Vehicle> driven = session->currentVehicle;
    if (!driven || !IsRequiredVehicle(*driven)) return target;
    const Ref<CargoVehicle> truck = driven.As<CargoVehicle>();
    if (!truck) return target;
    if (truck->cargo() > 0 && truck->currentProductType == product) return build->transform();
    // An empty drum is sent where this concrete is sold.
    for (const Ref<Place> store : session->stores) {
        // The first store in the list that sells the product and has a spot for it is taken,
        // however far away it is.
        if (!store || !store->Sells(product)) continue;
        if (const Ref<StoreSpawnPoint> spot = store->GetProductSpawnPoint(product, false)) return spot->transform();
    }
    return target;
}

// Without a monotask the fill has to be complete.
float CementParentGround::RequiredShare() { return monotask ? monotask->minRequiredPercent : 1; }

void CementParentGround::ShowAsPreview() {
    Ground::Preview();
    isReady = true;
    LockGround();
    filter->SetEnabled(true);
    if (!object().activeSelf()) object().SetActive(true);
}

Routine CementParentGround::LoadHeightsRoutine(std::vector<float> heights) {
    // Leaves `loaded` unset, so nobody may wait for it after an empty record.
    if (heights.empty()) co_return;
    while (!mesh || !filter || verts.size() != heights.size()) co_await EndOfFrame();
    co_await EndOfFrame();
    // The cap has to be set beforehand: under a cap of 0.2, a saved 0.25 comes back as 0.2.
    for (int vertex = 0; vertex < vertexCount(); ++vertex) verts[vertex].z = std::min(heights[vertex], maxLoadHeight);
    WriteVertices();
    loaded = true;
}

} // namespace bw
