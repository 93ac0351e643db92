/*
 * Follows how two shapes that are close touch and overlap, and turns changes into reports.
 * `Collide` refreshes the contacts for the solver; `Report` later compares the state with what was
 * last reported, which gives enter, stay or exit. Summed shape versions tell whether old results
 * still hold. `PairList` owns the pairs while both shapes keep plain pointers to them, so `End`
 * unlinks a pair before `Prune` frees it.
 */
#include "engine/physics/sim/pair.h"

#include "engine/physics/sim/world.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace bw::sim {

namespace {

using Touch = Reports::Touch;

bool IsDynamic(const Shape& shape) { return shape.body && shape.body->dynamic(); }

btVector3 VelocityAt(const Shape& shape, const btVector3& point) {
    return shape.body ? shape.body->VelocityAt(point) : Zero();
}

bool Ignores(const Shape& a, const Shape& b) { return a.ignored.Contains(b.owner); }

/// The contact points as `own` sees them.
void Describe(const btPersistentManifold& manifold, const Shape& own, Contact& contact) {
    // Bullet's normal points from its body B to its body A. The manifold may hold the two in
    // either order, so the sign turns the normal towards `own`.
    const btScalar towardsOwn = manifold.getBody0() == &own.object ? 1 : -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Measured afresh from the two positions, because the solver's side may have clamped the
        // point's stored distance. An overlap of 0.02 gives -0.02.
        const btVector3 gap = point.getPositionWorldOnA() - point.getPositionWorldOnB();
        contact.points.push_back({ToVec3(point.getPositionWorldOnB()), ToVec3(point.m_normalWorldOnB * towardsOwn),
                                  float(gap.dot(point.m_normalWorldOnB))});
        contact.impulse += float(point.getAppliedImpulse());
    }
}

} // namespace

bool Pair::MayMeet(const Shape& a, const Shape& b) {
    // Two shapes without a body compare equal here, so static ones never meet.
    return a.body != b.body && World::Get().CollisionMask(a.layer).Has(b.layer);
}

bool Pair::MayCollide(const Shape& a, const Shape& b) {
    if (!MayMeet(a, b) || Ignores(a, b)) return false;
    if (!a.body || !b.body) return true;
    return !Contains(a.body->jointed, b.body) && !a.body->RidesWith(*b.body) && !b.body->RidesWith(*a.body);
}

bool Pair::AnyAwake() const { return (a->body && a->body->awake()) || (b->body && b->body->awake()); }

bool Pair::IsSolid() const {
    return a->solid() && b->solid() && (IsDynamic(*a) || IsDynamic(*b)) && MayCollide(*a, *b);
}

void Pair::Collide(Narrowphase& narrowphase) {
    // Versions start at 1 and grow, so the first sum is at least 2 against the stored 0, and a new
    // pair counts as changed.
    const bool changed = std::exchange(collidedVersion_, Version()) != Version();
    if (!changed && !AnyAwake()) return;
    if (changed) WakeWheelOnChangedGround();

    const bool wasTouching = touching_;
    if (IsSolid()) manifold_ = narrowphase.Collide(a->object, b->object, algorithm_);
    else DropContacts();
    touching_ = manifold_ && manifold_->getNumContacts() > 0;

    // Covers both what a change has brought into touch and what has lost its support.
    if (changed && (touching_ || wasTouching)) WakeSleepers();
    if (!touching_) return;
    const btVector3& point = manifold_->getContactPoint(0).getPositionWorldOnB();
    // Taken before the solver changes the velocities. An exit reports the value of the last touch,
    // since this is skipped without one.
    closingVelocity_ = VelocityAt(*b, point) - VelocityAt(*a, point);
}

void Pair::WakeSleepers() const {
    for (Body* body : {a->body, b->body})
        if (body && body->sleeping) body->WakeUp();
}

// A wheel is not solid and so has no contacts through which `WakeSleepers` could reach it. It has
// to be woken separately when its ground changes.
void Pair::WakeWheelOnChangedGround() const {
    const Shape& wheel = a->isWheel ? *a : *b;
    const Shape& ground = a->isWheel ? *b : *a;
    if (wheel.isWheel && wheel.body && wheel.body->sleeping && ground.solid() && !IsDynamic(ground))
        wheel.body->WakeUp();
}

// `touchReported_` is left alone, so the next `Report` still sends the exit.
void Pair::DropContacts() {
    if (touching_) WakeSleepers();
    algorithm_.reset();
    manifold_ = nullptr;
    touching_ = false;
}

void Pair::Report(Narrowphase& narrowphase, Reports& reports) {
    if (touching_ || touchReported_) ReportContact(reports);
    if (overlapReported_ || a->owner.isTrigger() || b->owner.isTrigger()) ReportTrigger(narrowphase, reports);
}

void Pair::ReportContact(Reports& reports) {
    const Touch touch = !touching_ ? Touch::Exit : touchReported_ ? Touch::Stay : Touch::Enter;
    touchReported_ = touching_;
    // Sleeping bodies send no stays, but an enter or exit goes out regardless.
    if (touch == Touch::Stay && !AnyAwake()) return;

    Contact contact{a->owner, b->owner, nullptr, ToVec3(closingVelocity_)};
    if (touching_) Describe(*manifold_, *a, contact);
    reports.AddContact(touch, std::move(contact));
}

void Pair::ReportTrigger(Narrowphase& narrowphase, Reports& reports) {
    // While the two are parts of one body they say nothing. They take up again where they left off.
    if (a->body && a->body == b->body) return;
    // A pair that is no longer watched but was reported as overlapping is still tested until it
    // parts, so that its exit is sent.
    const bool watched = (a->owner.isTrigger() || b->owner.isTrigger()) && MayMeet(*a, *b) && !Ignores(*a, *b);
    if (!watched && !overlapReported_) return;

    if (std::exchange(overlapVersion_, Version()) != Version())
        overlapping_ = a->box.Overlaps(b->box) && narrowphase.Overlap(a->object, b->object);

    if (overlapping_ != overlapReported_)
        reports.AddTrigger(overlapping_ ? Touch::Enter : Touch::Exit, a->owner, b->owner);
    else if (overlapping_ && watched) reports.AddTrigger(Touch::Stay, a->owner, b->owner);
    overlapReported_ = overlapping_;
}

bool Pair::IsOver() const {
    // An exit is still owed while either flag is set, and dropping the pair would lose it.
    if (touchReported_ || overlapReported_) return false;
    return a->body == b->body || !Broadphase::AreClose(*a, *b);
}

void Pair::End() {
    DropContacts();
    std::erase(a->pairs, this);
    std::erase(b->pairs, this);
    a = b = nullptr;
}

void PairList::Add(Shape& a, Shape& b) {
    const bool aHasFewer = a.pairs.size() < b.pairs.size();
    const Shape* other = aHasFewer ? &b : &a;
    // A pair is in the lists of both its shapes, so searching the shorter one is enough: 3 entries
    // for a crate, not 500 for the ground.
    for (const Pair* pair : (aHasFewer ? a : b).pairs)
        if (pair->a == other || pair->b == other) return;

    Pair* pair = pairs_.emplace_back(std::make_unique<Pair>(a, b)).get();
    a.pairs.push_back(pair);
    b.pairs.push_back(pair);
}

void PairList::RemoveAllOf(Shape& shape) {
    // The list is emptied first because `End` erases from it, which would upset the loop.
    for (Pair* pair : std::exchange(shape.pairs, {})) {
        const Shape& other = pair->a == &shape ? *pair->b : *pair->a;
        if (other.isWheel && other.body && shape.solid()) other.body->WakeUp();
        pair->End();
    }
}

void PairList::Prune() {
    std::erase_if(pairs_, [](const std::unique_ptr<Pair>& pair) {
        // An ended pair has null shapes, which `IsOver` would dereference.
        if (pair->a && pair->IsOver()) pair->End();
        return !pair->a;
    });
}

} // namespace bw::sim
