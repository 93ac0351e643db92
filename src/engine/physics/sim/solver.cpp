#include "engine/physics/sim/solver.h"

#include "engine/physics/sim/body.h"
#include "engine/physics/sim/pair.h"
#include "engine/physics/sim/reports.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <deque>

namespace bw::sim {

namespace {

constexpr int kContactIterations = 50;
/// A heavy load under a light hook needs this many. The solver stops as soon as nothing changes any more.
constexpr int kJointIterations = 300;
constexpr btScalar kSettledVelocity = 1e-5;
constexpr btScalar kAllowedOverlap = 0.001; ///< Metres. Keeps what rests in touch.
constexpr btScalar kOverlapRecovery = 0.4;  ///< The share of an overlap that a step undoes.

btContactSolverInfo SettingsFor(const Island& island, float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = island.links.empty() ? kContactIterations : kJointIterations;
    settings.m_leastSquaresResidualThreshold = kSettledVelocity * kSettledVelocity;
    settings.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_linearSlop = kAllowedOverlap;
    settings.m_erp2 = kOverlapRecovery;
    // Overlaps are undone by moving the bodies, never by speeding them up, so nothing is ever shot out.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_splitImpulseTurnErp = 1;
    settings.m_restitutionVelocityThreshold = 1;
    return settings;
}

/// That of the lighter body, since that is the one that gives way.
float DepenetrationVelocity(const Body* a, const Body* b) {
    if (!a || !a->dynamic() || (b && b->dynamic() && b->mass < a->mass)) a = b;
    return a->owner.maxDepenetrationVelocity;
}

/// A manifold belongs to two colliders. For as long as this lasts, it shows the solver their bodies instead.
class LentManifold {
public:
    LentManifold(btPersistentManifold& manifold, btRigidBody& fixedBody, float seconds)
        : manifold_(manifold), a_(Shape::Of(*manifold.getBody0())), b_(Shape::Of(*manifold.getBody1())) {
        manifold.setBodies(a_.body ? &a_.body->rigid : &fixedBody, b_.body ? &b_.body->rigid : &fixedBody);

        const PhysicsMaterial first = a_.owner.material, second = b_.owner.material;
        const btScalar deepest = DepenetrationVelocity(a_.body, b_.body) * seconds / kOverlapRecovery + kAllowedOverlap;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            point.m_combinedFriction =
                first.friction * second.friction > 0 ? (first.friction + second.friction) / 2 : 0;
            point.m_combinedRestitution = (first.bounciness + second.bounciness) / 2;
            point.setDistance(std::max(point.getDistance(), -deepest));
        }
    }
    LentManifold(const LentManifold&) = delete;
    ~LentManifold() { manifold_.setBodies(&a_.object, &b_.object); }

private:
    btPersistentManifold& manifold_;
    Shape& a_;
    Shape& b_;
};

} // namespace

void Solver::Solve(const Island& island, float seconds, Reports& reports) {
    if (island.pairs.empty() && island.links.empty()) return;

    std::vector<btCollisionObject*> bodies;
    for (Body* body : island.bodies) bodies.push_back(&body->rigid);

    std::deque<LentManifold> lent;
    std::vector<btPersistentManifold*> manifolds;
    for (const Pair* pair : island.pairs) {
        lent.emplace_back(*pair->contacts(), fixedBody_, seconds);
        manifolds.push_back(pair->contacts());
    }

    std::deque<JointRows> joints;
    joints_.clear();
    for (const Link& link : island.links) joints_.push_back(&joints.emplace_back(link, fixedBody_, seconds));
    std::vector<btTypedConstraint*> constraints(joints_.begin(), joints_.end());

    reports_ = &reports;
    solveGroup(bodies.data(), Count(bodies), manifolds.data(), Count(manifolds), constraints.data(), Count(constraints),
               SettingsFor(island, seconds), nullptr, nullptr);
}

// Bullet's own softness leaves a row's effective mass as it is, which diverges for a spring that is at all soft.
void Solver::convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& settings) {
    btSequentialImpulseConstraintSolver::convertJoints(joints, count, settings);
    int index = 0;
    for (const JointRows* joint : joints_) {
        for (const JointRows::Row& row : joint->rows()) {
            btSolverConstraint& converted = m_tmpSolverNonContactConstraintPool[index++];
            const btScalar firmness = 1 / (1 + row.softness * converted.m_jacDiagABInv);
            converted.m_jacDiagABInv *= firmness;
            converted.m_rhs *= firmness;
            converted.m_cfm = 1 - firmness;
        }
    }
}

btScalar Solver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                               const btContactSolverInfo& settings) {
    int index = 0;
    for (const JointRows* joint : joints_) {
        btVector3 impulse = Zero();
        for (const JointRows::Row& row : joint->rows())
            impulse += row.linear * m_tmpSolverNonContactConstraintPool[index++].m_appliedImpulse;
        if (joint->Strain(impulse)) reports_->AddBreak(joint->joint(), joint->joint().currentForce());
    }
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
}

} // namespace bw::sim
