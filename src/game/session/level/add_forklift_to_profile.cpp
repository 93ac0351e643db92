#include "game/session/level/add_forklift_to_profile.h"

#include "game/session/records/profile.h"

namespace bw {
namespace {

/// Without a pose: the restore finds it outside the town, and so parks it at the base.
void GrantIfMissing(Profile& company, Ref<VehicleObject> model) {
    if (model && !company.FindVehicle(model)) company.vehicles.emplace_back(model);
}

} // namespace

void AddForkliftToProfile::OnStart() {
    Profile* company = Profile::Current();
    if (!company) return;
    GrantIfMissing(*company, forklift);
    GrantIfMissing(*company, transportTruck);
}

} // namespace bw
