#include "game/session/level/add_forklift_to_profile.h"

#include "game/session/records/profile.h"

namespace bw {
namespace {

/// Without a pose: the restore finds it outside the town, and so parks it at the base.
void GrantIfMissing(Profile& company, Ref<VehicleObject> model) {
    if (model && !company.FindVehicle(model)) company.vehicles.emplace_back(model);
}

} // namespace

// Not at the start, which may come after the level's own start has restored the world.
void AddForkliftToProfile::OnCreate() {
    Profile* company = Profile::Current();
    if (!company) return;
    GrantIfMissing(*company, forklift);
    GrantIfMissing(*company, transportTruck);
}

} // namespace bw
