#pragma once

#include "engine/scene/component.h"

namespace bw {
class Object;
}

namespace bw::models {

/// Keeps the barrel and the rod of a hydraulic ram pointed at each other's eye while the parts that carry them move,
/// so that the ram seems to push them. Both halves turn about their parent's x axis, across which the joints lie.
class RamLinkage : public Component {
public:
    Ref<Transform> barrel, rod;

    /// Points them at each other now.
    void Align() const;

private:
    void OnEnable() override { Align(); }
    void OnLateFrame() override { Align(); }
};

/// A ram between two moving parts: its barrel on `base`, with its eye at `baseEye`, and its rod on `moving`, with its
/// eye at `movingEye`, both in their part's own space. Its lengths suit the distance in the pose in which it is built:
/// it can shorten to two thirds of that and stretch by half again. Answers the linkage, which lies on the barrel.
RamLinkage& AddRam(Object& base, Vec3 baseEye, Object& moving, Vec3 movingEye, float radius, std::string name);

} // namespace bw::models
