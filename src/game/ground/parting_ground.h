#pragma once

#include "game/ground/ground.h"

#include <array>
#include <cstdint>
#include <utility>

namespace bw {

class BoxCollider;
class GroundData;

/// Names the part in column x and row y as y + 16 x. A ground therefore has at most 16 rows of parts.
using PartCode = std::uint16_t;

/// A ground whose plan is cut into a grid of square parts, each with a small collider of its own. Work looks only at
/// the parts near the tool, and only the colliders of those that changed are rebuilt.
///
/// The mesh is centred on the object. A vertex on a border belongs to every part that it touches.
class PartingGround : public Ground {
public:
    static constexpr int kNone = -1;

    bool usePartingSystem = false; ///< Otherwise there are no parts, and one collider.
    bool generateMultipleColliders = true;
    int howManyParts = 3; ///< Along the shorter side.
    bool linkOnlyDiggable = false;
    bool fillDiggableVerts = false; ///< Work counts everywhere, if no marker says where.
    Ref<GroundData> groundData;
    bool readGroundSO = true;         ///< Reads `groundData`, unless that is to be baked.
    Ref<Object> colliderContainer;    ///< Carries the parts' colliders. When empty, the ground's own object.
    Ref<BoxCollider> passiveCollider; ///< Stands in for them once the ground is levelled for good.
    float eventSendingInterval = 1;   ///< Seconds.

    VertexSet diggableVerts; ///< Where work counts.
    std::vector<Color> vertColors;
    float boundsExtentX = 0, boundsExtentY = 0; ///< Half the plan, once it has started.
    float partLenght = 0;
    int howManyPartsX = 3, howManyPartsY = 3;
    bool readGroundChanged = false; ///< It has written into `groundData`.

    void Init() override;

    /// Rebuilds the colliders of the queued parts, or of all. Those of a locked ground lie flat at height 0.
    virtual void UpdateColliders(bool updateAllColliders);
    void QueueCollider(int partCode);
    /// Of every part that holds the vertex.
    void QueueCollidersOf(int vertex);

    // These search only the part under the point, and answer `kNone` when there is none or it has no vertices.
    virtual int GetClosestIndex(Vec3 worldPosition) const;
    /// Nearest in the plan.
    virtual int GetClosestIndex2D(Vec3 worldPosition) const;
    /// The nearest in the plan, followed by its twins: vertices at the same place, split by a seam.
    virtual VertexList GetClosestIndexes2D(Vec3 position, bool isWorldscace) const;
    /// The corner nearest to the hit of a triangle of a part's collider, as a vertex of the ground.
    int TranslateColliderVertToMesh(int triangle, Vec3 hitPoint, Ref<MeshCollider> collider) const;

    /// The code of the part under a local position, or of the nearest one.
    int GetFragmentIndex(Vec3 localPosition) const;
    int GetColliderIndex(Ref<MeshCollider> collider) const;
    /// The parts that hold a vertex.
    const std::vector<PartCode>& GetPartIndex(int vertex) const;
    static constexpr PartCode PartIndexesIntoUshort(int x, int y) { return PartCode(y + 16 * x); }
    /// As (y, x).
    static constexpr std::array<int, 2> UshortIntoPartIndexes(PartCode code) { return {code & 0xF, code >> 4}; }

    bool HasParts() const { return !parts.empty(); }
    /// False for the outermost ring of vertices.
    bool IsInsideExtents(int vertex) const;
    Vec2 getUVPoint(Vec3 worldPosition) const;
    bool CanReadGroundData() const;
    bool CanOverrideGroundData() const;
    /// Levels, in the working copy, the parts that begin within about `boundsLimit` of the other object.
    void FlatenGround(float boundsLimit, const Transform& other);

protected:
    struct Part {
        PartCode code = 0;
        VertexList points;
        MeshPtr mesh; ///< Its vertices are those of `points`, in that order.
        Ref<MeshCollider> collider;
    };

    void OnCreate() override;
    void OnStart() override;
    Routine LoadHeightsRoutine(std::vector<float> heights) override;

    /// Calls `visit(vertex, distance)` once for each vertex within `reach` of a local point, measured in the plan. Only
    /// the parts whose cells come within reach are searched.
    template <class Visit>
    void VisitNear(Vec3 localPoint, float reach, Visit visit) const {
        const std::uint32_t round = NextVisitRound();
        const auto consider = [&](int vertex) {
            if (std::exchange(visitMarks_[vertex], round) == round) return; // Seen already, through another part.
            const float distance = PlanDistance(verts[vertex], localPoint);
            if (distance <= reach) visit(vertex, distance);
        };
        if (!HasParts())
            for (int vertex = 0; vertex < vertexCount(); ++vertex) consider(vertex);
        for (const Part& part : parts)
            if (Reaches(localPoint, reach, part))
                for (const VertexIndex vertex : part.points) consider(vertex);
    }
    /// Calls `visit(vertex, part)` once for each vertex that a part holds, part by part.
    template <class Visit>
    void VisitPartVertices(Visit visit) const {
        const std::uint32_t round = NextVisitRound();
        for (const Part& part : parts)
            for (const VertexIndex vertex : part.points)
                if (std::exchange(visitMarks_[vertex], round) != round) visit(int(vertex), part.code);
    }
    /// Also queues the colliders that hold the vertex.
    void SetHeight(int vertex, float height);
    /// Gives the mesh the working vertices and their colours.
    void WriteMesh(bool calculateNormals);

    std::vector<Part> parts; ///< Column by column.
    std::vector<PartCode> collidersToUpdate;

private:
    void EnsureColors();
    void MeasureGrid();
    void StartLinking();
    Routine LinkAndBake();
    Object& ColliderHolder() const;
    bool ReadsBakedData() const;

    void CreateParts();
    void AssignVerts();
    void CutPartMeshes();
    void ReadBakedParts();
    void BakeParts();
    int BakedPosition(const Part& part) const;
    void RefreshCollider(Part& part, bool flat);

    int PositionOf(PartCode code) const;
    /// Its cell and the margin around it.
    Rect AreaOf(const Part& part) const;
    bool Reaches(Vec3 localPoint, float reach, const Part& part) const;
    const Part* PartAt(Vec3 localPosition) const;
    int NearestInPlan(Vec3 localPoint) const;

    /// Starts a walk in which each vertex is to be seen once.
    std::uint32_t NextVisitRound() const;

    float boundsExtent = 0;  ///< Half the shorter side.
    float boundsDivSqrt = 0; ///< The margin of a part: about the spacing of the vertices.
    std::vector<std::vector<PartCode>> partsOfVertex;
    mutable std::vector<std::uint32_t> visitMarks_; ///< The last walk in which each vertex was seen.
    mutable std::uint32_t visitRound_ = 0;
};

} // namespace bw
