/*
 * Strings a row of small bodies between two objects, each tied to the one before it and the last
 * one to the end. A core object under the start is tied straight to the end with the whole length
 * as slack, and its joint is the one that gets the breaking force. When that joint breaks, a
 * watcher beside it calls back into the rope, which removes its parts and then raises its event.
 */
#include "engine/physics/rope.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace bw {

namespace {

constexpr float kLinkDrag = 0.5f;

/// Ties a point of `from` to within `slack` metres of a place in the world, which moves with the body of `to`.
ConfigurableJoint& Tie(Object& from, Vec3 anchor, const Object& to, Vec3 place, float slack) {
    const Ref<Rigidbody> body = to.GetInParents<Rigidbody>(Inactive::Include);
    auto& joint = from.Add<ConfigurableJoint>();
    joint.anchor = anchor;
    joint.autoConfigureConnectedAnchor = false;
    // With a body the anchor is in that object's local space; without one it is a fixed point in
    // the world.
    joint.connectedAnchor = body ? body->transform().InverseTransformPoint(place) : place;
    joint.SetLinearMotion(JointMotion::Limited);
    joint.SetLinearLimit(slack);
    joint.SetConnectedBody(body);
    return joint;
}

/// Tells a rope that the joint beside it has broken.
class BreakWatch final : public Component {
public:
    explicit BreakWatch(std::function<void()> onBreak) : onBreak_(std::move(onBreak)) {}

private:
    void OnJointBreak(float /*force*/) override { onBreak_(); }

    std::function<void()> onBreak_;
};

} // namespace

void Rope::Regenerate() {
    RemoveLinks();
    if (!start || !end || linkCount < 1) return;

    const Vec3 from = start->transform().position(), to = end->transform().position();
    const Vec3 stride = (to - from) / float(linkCount);
    // Four links have five joints, counting both ends. With ends 3 m apart and a length of 4 m,
    // each joint gets (4 - 3) / 5 = 0.2 m. A rope shorter than the gap gets no slack, and its
    // links are made long enough to span it.
    const float slack = std::max(length - Distance(from, to), 0.0f) / float(linkCount + 1);
    const Vec3 halfLink = kForward * (Length(stride) / 2);

    const Object* previous = start;
    for (int i = 0; i < linkCount; ++i) {
        const Vec3 joinsAt = from + stride * float(i);
        Object& link = AddLink(joinsAt, joinsAt + stride);
        Tie(link, -halfLink, *previous, joinsAt, slack);
        previous = &link;
    }
    Tie(*links_.back(), halfLink, *end, to, slack);

    core_ = start->Child("Rope core");
    Tie(*core_, {}, *end, to, length).breakForce = breakForce;
    core_->Add<BreakWatch>([rope = Ref(this)] {
        if (rope) rope->Break();
    });
}

Object& Rope::AddLink(Vec3 from, Vec3 to) {
    Object& link = object().Child("Link");
    link.transform().SetPose({(from + to) / 2, Quat::Look(to - from)});
    auto& body = link.Add<Rigidbody>(linkMass);
    body.drag = body.angularDrag = kLinkDrag;
    body.SetInertiaBox(kOne * Distance(from, to) * 2); // A true rod's would let the links spin up.
    if (linkColliders) link.Add<CapsuleCollider>(radius, Distance(from, to), CapsuleCollider::Axis::Z);
    links_.emplace_back(link);
    return link;
}

void Rope::RemoveLinks() {
    // The core goes the same way as the links. It may be null, which the loop skips.
    links_.push_back(std::exchange(core_, nullptr));
    for (const Ref<Object> part : std::exchange(links_, {})) {
        if (!part) continue;
        part->SetActive(false);
        part->Destroy();
    }
}

void Rope::Break() {
    // The old parts go before the event is raised, so a handler may call Regenerate and keep the
    // new links.
    RemoveLinks();
    onBreak.Raise();
}

std::vector<Vec3> Rope::Points() const {
    if (links_.empty() || !start || !end) return {};
    std::vector<Vec3> points{start->transform().position()};
    // These are the middles of the links, not their joints, so 8 links give 10 points with the two
    // ends.
    for (const Ref<Object> link : links_)
        if (link) points.push_back(link->transform().position());
    points.push_back(end->transform().position());
    return points;
}

} // namespace bw
