#pragma once

#include "engine/core/per_app.h"
#include "engine/physics/sim/body.h"
#include "engine/physics/sim/broadphase.h"
#include "engine/physics/sim/pair.h"
#include "engine/physics/sim/reports.h"
#include "engine/physics/sim/solver.h"

namespace bw::sim {

/// Everything that is simulated, and the step that moves it.
///
/// Bullet finds the contacts and solves them, but the world around that is ours. Its own keeps one shape for each body
/// and visits every object in every step. Here each collider keeps its layer, its trigger flag and its identity in a
/// hit, it can change bodies unnoticed, and a static one costs nothing.
///
/// Changes in the scene are only noted as they happen. `Sync` catches up with them before a query or a step.
class World {
public:
    Narrowphase narrowphase;
    Broadphase broadphase;
    PairList pairs;

    World() { collisionMasks_.fill(LayerMask::All()); }

    static World& Get() { return PerApp<World>(); }
    /// The world, caught up with the scene.
    static World& Synced();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Shape& shape);
    void Remove(Shape& shape);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void Moved(Body& body);
    void Changed(Shape& shape);
    void MassChanged() { bodiesStale_ = true; }
    void HierarchyChanged() { hierarchyStale_ = linksStale_ = true; }
    void LinksChanged() { linksStale_ = true; }

    LayerMask CollisionMask(Layer layer) const { return collisionMasks_[layer.index]; }
    void SetLayersCollide(Layer a, Layer b, bool collide);

    /// True while the step is moving the objects after their bodies.
    bool writingTransforms() const { return writingTransforms_; }
    std::uint64_t stepCount() const { return stepCount_; }

    void Step(float seconds);

private:
    void Sync();
    void RefreshHierarchy();
    void RefreshLinks();
    void ReconsiderShapesBelow(const Object& object);

    void WakeWhatIsDragged() const;
    std::vector<Island> AwakeIslands() const;
    void ApplyForces(const std::vector<Island>& islands, float seconds) const;
    void WriteTransforms();

    std::array<LayerMask, Layer::kCount> collisionMasks_;
    std::vector<Body*> bodies_; ///< Each comes after those above it.
    std::vector<Joint*> joints_;
    std::vector<Link> links_;
    std::vector<Shape*> staleShapes_;
    Solver solver_;
    Reports reports_;
    std::uint64_t shapeCount_ = 0;
    std::uint64_t stepCount_ = 0;
    bool hierarchyStale_ = false;
    bool bodiesStale_ = false;
    bool linksStale_ = false;
    bool writingTransforms_ = false;
};

} // namespace bw::sim
