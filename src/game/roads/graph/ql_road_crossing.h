#pragma once

#include "engine/core/containers.h"
#include "engine/core/vector.h"

namespace bw {

class QLNode;
class VehicleAIControlHigh;
struct NavigationPoint;

/// The box around a crossroad, and the drivers in it, who give way to each other.
class QLRoadCrossing : public Tracked {
public:
    Ref<QLNode> centralNode;
    Vec2 mMin, mMax; ///< In the ground plane.

    /// Strictly inside.
    bool Contains(Vec3 pos) const { return pos.x > mMin.x && pos.x < mMax.x && pos.z > mMin.y && pos.z < mMax.y; }
    void AddPoint(const NavigationPoint& navPoint);
    void Expand(float expansion);
    float DistanceFromPoint(const NavigationPoint& navPoint) const;
    /// The length of the diagonal.
    float Size() const { return Distance(mMin, mMax); }

    const RefList<VehicleAIControlHigh>& Vehicles() const { return mVehicles; }
    void AddVehicle(Ref<VehicleAIControlHigh> veh) { mVehicles.push_back(veh); }
    void RemoveVehicle(Ref<VehicleAIControlHigh> veh) { RemoveFirst(mVehicles, veh); }

private:
    RefList<VehicleAIControlHigh> mVehicles;
};

} // namespace bw
