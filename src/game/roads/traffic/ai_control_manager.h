#pragma once

#include "engine/scene/component.h"

namespace bw {

class VehicleAIControlHigh;

/// Lets a few drivers think in each frame, in turn.
class AiControlManager : public Component {
public:
    int mMaxCallsPerUpdate = 5;

    static Ref<AiControlManager> GetInstance();

    void LogVehicleAi(Ref<VehicleAIControlHigh> driver) { mVehicleAis.push_back(driver); }
    void LogOutVehicleAi(Ref<VehicleAIControlHigh> driver) { RemoveFirst(mVehicleAis, driver); }
    /// The drivers on the road. Copy it before switching any of them off.
    const RefList<VehicleAIControlHigh>& GetAIVehicle() const { return mVehicleAis; }

private:
    void OnFrame() override;

    RefList<VehicleAIControlHigh> mVehicleAis;
    int index = 0;
};

} // namespace bw
