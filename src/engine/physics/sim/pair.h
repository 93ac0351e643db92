#pragma once

#include "engine/physics/sim/narrowphase.h"
#include "engine/physics/sim/shape.h"

namespace bw::sim {

class Reports;

/// Two shapes that are close to each other, with what is known of how they touch.
class Pair {
public:
    Shape* a; ///< Both are null once the pair has ended.
    Shape* b;

    Pair(Shape& first, Shape& second) : a(&first), b(&second) {}

    /// Whether their layers and bodies let them notice each other at all.
    static bool MayMeet(const Shape& a, const Shape& b);
    /// Whether nothing excuses them from being in each other's way.
    static bool MayCollide(const Shape& a, const Shape& b);

    /// The points that the solver has to keep apart; null when there are none.
    btPersistentManifold* contacts() const { return touching_ ? manifold_ : nullptr; }

    /// Before the solver: brings the contact points up to date, and wakes what has been disturbed.
    void Collide(Narrowphase& narrowphase);
    /// After the bodies have moved.
    void Report(Narrowphase& narrowphase, Reports& reports);
    /// Forgets the contact points, whose geometry is about to go.
    void DropContacts();
    /// Whether it can go without anybody missing an exit.
    bool IsOver() const;
    void End();

private:
    std::uint64_t Version() const { return a->version + b->version; }
    bool AnyAwake() const;
    bool IsSolid() const;
    void WakeSleepers() const;
    void WakeWheelOnChangedGround() const;
    void ReportContact(Reports& reports);
    void ReportTrigger(Narrowphase& narrowphase, Reports& reports);

    Narrowphase::Algorithm algorithm_;
    btPersistentManifold* manifold_ = nullptr;
    btVector3 closingVelocity_ = Zero(); ///< Of `b` against `a`, before the solver.
    std::uint64_t collidedVersion_ = 0;
    std::uint64_t overlapVersion_ = 0;
    bool touching_ = false;
    bool touchReported_ = false;
    bool overlapping_ = false;
    bool overlapReported_ = false;
};

/// Every pair, in the order in which they came about.
class PairList {
public:
    /// Does nothing when the two are a pair already.
    void Add(Shape& a, Shape& b);
    /// No exit is reported for these.
    void RemoveAllOf(Shape& shape);
    /// Drops the pairs that have ended or drifted apart.
    void Prune();

    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    std::vector<std::unique_ptr<Pair>> pairs_;
};

} // namespace bw::sim
