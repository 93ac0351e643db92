#include "game/roads/traffic/ai_control_manager.h"

#include "engine/scene/find.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"

namespace bw {

Ref<AiControlManager> AiControlManager::GetInstance() { return FindCached<AiControlManager>(); }

void AiControlManager::OnFrame() {
    for (int calls = 0; calls < mMaxCallsPerUpdate && index < Count(mVehicleAis); ++calls, ++index) {
        const Ref<VehicleAIControlHigh> driver = mVehicleAis[index];
        driver->AiControl();
        // A driver that has switched itself off has left the list, and the next one takes the rest of its turn.
        if (index >= Count(mVehicleAis)) break;
        VehicleAIControlHigh& steering = *mVehicleAis[index];
        steering.AdjustSteeringValues();
        if (steering.inPlayerRange()) steering.SteerPhysics();
    }
    if (index >= Count(mVehicleAis)) index = 0;
}

} // namespace bw
