#pragma once

#include "engine/scene/component.h"

namespace bw {

class Rigidbody;

/// A rope of jointed links between two objects, each of which is held by the nearest body on or above it.
class Rope final : public Component {
public:
    Ref<Object> start;
    Ref<Object> end;
    float length = 1; ///< Metres.
    int linkCount = 8;
    float radius = 0.02f;         ///< Metres.
    float linkMass = 1;           ///< Kilograms.
    bool linkColliders = true;    ///< A capsule on every link.
    float breakForce = kInfinity; ///< Newtons.
    Event<> onBreak;

    /// Lays the links anew, in a straight line between the ends. They are children of this object.
    void Regenerate();
    /// From the start through every link to the end, for drawing. Empty while there are no links.
    std::vector<Vec3> Points() const;

private:
    void OnDestroy() override { RemoveLinks(); }
    Object& AddLink(Vec3 from, Vec3 to);
    void RemoveLinks();
    void Break();

    RefList<Object> links_;
    Ref<Object> core_; ///< Has one joint from end to end, which bears the load that light links could not.
};

} // namespace bw
