#pragma once

#include "engine/physics/sim/joint_rows.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace bw::sim {

class Pair;
class Reports;

/// Bodies that touch or are jointed, and so move, sleep and wake together.
struct Island {
    std::vector<Body*> bodies;
    std::vector<Pair*> pairs;
    std::vector<Link> links;
};

/// Finds the velocities with which an island's bodies respect their contacts and joints.
class Solver final : private btSequentialImpulseConstraintSolver {
public:
    void Solve(const Island& island, float seconds, Reports& reports);

private:
    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& settings) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& settings) override;

    btRigidBody fixedBody_{0, nullptr, nullptr};
    std::vector<JointRows*> joints_;
    Reports* reports_ = nullptr;
};

} // namespace bw::sim
