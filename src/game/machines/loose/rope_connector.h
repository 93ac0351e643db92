#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class DragableObject;
class Rope;

/// Hangs a loose object on simulated ropes, one from this object to each of its binding points.
class RopeConnector : public Component {
public:
    float acceptedAngle = 0; ///< Degrees between the way up to `parent` and the way down to the load, at least.
    Ref<Transform> parent;
    Template ropeTemplate; ///< Carries a rope.

    Ref<DragableObject> curDragableProduct;
    RefList<Rope> connectedRopes;

    void Connect(DragableObject& p, const RefList<Object>& toConnect);
    void DisconnectAll();

private:
    static constexpr int kLinksPerMetre = 8;

    Rope& MakeRope(Object& bindingPoint, float length, int links);
    Routine LayRopes();
};

} // namespace bw
