#pragma once

#include "engine/render/mesh.h"
#include "game/construction/tasks/building_task.h"
#include "game/ground/vertex_set.h"

namespace bw {

class HoleBounds;
class MeshCollider;
class MeshRenderer;
class Product;
class Rigidbody;

/// A construction step that is worked by changing the heights of a mesh.
///
/// The object is turned so that its local z points up: a vertex's z is its height, and its x and y span the plan.
class Ground : public BuildingTask {
public:
    /// Asks `IsUnlocked` about the ground as a whole. A mesh therefore has at most 65,535 vertices.
    static constexpr int kWholeGround = 0xFFFF;
    /// The answer of an operation that the ground does not take part in.
    static constexpr float kNoWork = -1;

    Ref<Product> product;           ///< What the ground gives or takes.
    float stepDepthSize = 0.002f;   ///< Metres of height for one unit dumped or poured.
    bool linkVerts = true;          ///< Works out `vertsLinks` as it starts.
    bool initGround = true;         ///< Off while the ground is placed, but its step has not begun.
    Ref<Object> boundsParent;       ///< Under which the markers are found. When empty, the building.
    RefList<HoleBounds> holeBounds; ///< The markers of where work counts.
    Layer defaultLayer;             ///< Where the object goes when it is prepared for use.

    std::vector<Vec3> verts;            ///< The working copy of the mesh's vertices.
    std::vector<VertexList> vertsLinks; ///< The neighbours of each vertex.
    MeshPtr mesh;
    bool hasChanges = false;      ///< Heights have changed since the collider was refreshed.
    bool isReady = false;         ///< `vertsLinks` is complete.
    bool isInteractable = false;  ///< The ground as a whole is unlocked.
    bool tmpemporaryLock = false; ///< Held by the building while it changes step.

    void Init() override;
    void ResetTask(Ref<Building> building) override;
    using BuildingTask::LoadVariables;
    void LoadVariables(const std::vector<float>& heights) override;

    /// Reads the mesh and applies the markers, the first time it is called.
    void Setup();
    void PrepareToUse();
    /// Refreshes the collider, if heights have changed.
    virtual void Bake();

    /// Lets work count inside a box, which is given in the space of `marker`.
    virtual void SetAvailableVerts(const Bounds& /*box*/, const Transform& /*marker*/) {}
    /// The same for a capsule that lies along the marker's forward axis.
    virtual void SetAvailableVertsInCapsule(float /*radious*/, float /*height*/, const Transform& /*marker*/) {}

    /// Undoes one step of digging.
    virtual void Revers(Vec3 /*point*/) {}
    /// Pours concrete, and answers the litres used. `vehicleQuantity` is what the truck has left, or -1 for no limit.
    virtual float Revers(Vec3 point, Vec3 sourcePosition, float vehilceDropSpeed, float& radious,
                         Ref<Collider> hitCollider, float vehicleQuantity);
    /// Dumps dirt, up to the world height `dist` and no nearer to the vehicle than `vehicleRadious`. See
    /// `AmountPlaced`.
    virtual float Revers(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float dist,
                         float radious);
    /// Digs down to the world height `maxDepth`, and answers the radius for the next call.
    virtual float Dig(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float maxDepth,
                      float radious);
    /// The share of the work that is done.
    virtual float GetPercent() { return kNoWork; }

    // A ground that can lock single vertices locks those in the list. Otherwise, and with no list, it is all or
    // nothing.
    virtual void LockGround(const VertexList* /*vertices*/ = nullptr) { isInteractable = false; }
    virtual void UnlockGround(const VertexList* /*vertices*/ = nullptr) { isInteractable = true; }
    virtual bool IsUnlocked(int /*vertex*/) const { return isInteractable; }
    /// Neither lock is held.
    bool CanBeWorked(int vertex = kWholeGround) const { return IsUnlocked(vertex) && !tmpemporaryLock; }

    int vertexCount() const { return Count(verts); }
    /// The height of every vertex, as a site's record stores them.
    std::vector<float> Heights() const;
    Vec3 WorldVertex(int vertex) const { return transform().TransformPoint(verts[vertex]); }

protected:
    /// Waits for the mesh, and for good if the heights are of another length.
    virtual Routine LoadHeightsRoutine(std::vector<float> heights);
    virtual void PostLoad() {}

    /// Fills `vertsLinks` from the triangles, over a few frames. With `only`, other vertices get no neighbours.
    Routine LinkNeighbours(const VertexSet* only = nullptr);
    void LinkTriangles(int first, int end, const VertexSet* only = nullptr);
    /// Turns the ground about its height axis by the marker's heading.
    void TurnToHeadingOf(const Transform& marker);
    VertexList VerticesInside(const Bounds& box, const Transform& marker) const;
    /// Gives the mesh the working vertices.
    void WriteVertices(bool calculateNormals = true);

    Ref<MeshRenderer> filter; ///< Holds and shows `mesh`.
    Ref<MeshCollider> meshCollider;
    Ref<Rigidbody> _body;
    bool isSetUp = false;
};

/// How much of an offer a dump took. A dump answers the radius for the next drop when it placed everything, and
/// otherwise minus what it placed.
constexpr float AmountPlaced(float answer, float offered) { return answer > 0 ? offered : -answer; }

/// Between two points in a ground's own space, whatever their heights.
inline float PlanDistance(Vec3 a, Vec3 b) { return Distance(Vec2{a.x, a.y}, {b.x, b.y}); }

} // namespace bw
