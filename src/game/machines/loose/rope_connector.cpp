/*
 * Connect tests the angle of the hang, makes one inactive rope for each binding point, and leaves
 * it to a routine to lay them over the next frames. A rope that breaks runs the same DisconnectAll
 * as a release, so one break drops the whole load. A filled `connectedRopes` means busy: Connect
 * then does nothing.
 */
#include "game/machines/loose/rope_connector.h"

#include "engine/physics/rope.h"
#include "game/machines/loose/dragable_object.h"

namespace bw {

void RopeConnector::Connect(DragableObject& p, const RefList<Object>& toConnect) {
    const Vec3 here = transform().position();
    const Vec3 up = parent ? here - parent->position() : Vec3{};
    // Both vectors end at this object. With the parent straight above and the load straight below,
    // they are opposed and the angle is 180.
    if (Angle(up, here - p.transform().position()) < acceptedAngle) return;
    if (toConnect.empty() || !connectedRopes.empty() || !ropeTemplate) return;

    curDragableProduct = p;
    float length = 0;
    for (const Ref<Object>& point : toConnect)
        if (point) length = std::max(length, Distance(here, point->transform().position()));
    // The longest distance serves all ropes, so nearer points hang slack. At 2.3 m, 18.4 rounds up
    // to 19 links.
    const int links = int(std::ceil(length * kLinksPerMetre));
    for (const Ref<Object>& point : toConnect)
        if (point) connectedRopes.push_back(MakeRope(*point, length, links));
    StartRoutine("LayRopes", LayRopes());
}

Rope& RopeConnector::MakeRope(Object& bindingPoint, float length, int links) {
    Object& made = ropeTemplate.Instantiate(object());
    made.SetActive(false);
    Rope& rope = made.GetOrAdd<Rope>();
    rope.start = object();
    rope.end = bindingPoint;
    rope.length = length;
    rope.linkCount = links;
    rope.linkColliders = true;
    rope.breakForce = kInfinity;
    rope.SetEnabled(false);
    rope.onBreak.Add(this, &RopeConnector::DisconnectAll);
    return rope;
}

Routine RopeConnector::LayRopes() {
    // One a frame, so that a heavy load does not lay all its links in one tick.
    const RefList<Rope> ropes = connectedRopes;
    for (const Ref<Rope>& rope : ropes) {
        co_await EndOfFrame();
        // The rope may have been destroyed during the wait.
        if (!rope) continue;
        rope->Regenerate();
        rope->SetEnabled(true);
        rope->object().SetActive(true);
    }
}

void RopeConnector::DisconnectAll() {
    StopRoutine("LayRopes");
    if (curDragableProduct) curDragableProduct->OnDisconnect();
    curDragableProduct = nullptr;
    for (const Ref<Rope>& rope : connectedRopes)
        if (rope) rope->object().Destroy();
    connectedRopes.clear();
}

} // namespace bw
