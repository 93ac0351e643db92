#pragma once

#include "game/ground/ground_colors.h"
#include "game/ground/parting_ground.h"

namespace bw {

class DiggingFinishTrigger;
class RollingGround;

/// The soil of a site, and the step of digging its hole. Height 0 is the untouched surface.
class BuildingGround : public PartingGround {
public:
    /// A heap is so many times as dense as the soil that it was dug from.
    static constexpr int multiplierIndex = 2;
    static constexpr Color plowColor = ground_colors::kPloughed;

    float maxHoleDepth = 0;                 ///< Metres.
    float bedrockDepth = kInfinity;         ///< Metres below which a bucket takes nothing.
    bool digOnlyInDesignatedPlaces = false; ///< Outside the hole only heaps can be dug.
    bool digableExtents = false;            ///< The outermost ring of vertices can be worked too.
    bool rotateGroundForDigging = true;     ///< Turns once to the heading of the first box marker.
    float heightToQuantityCoversion = 70;   ///< Units of dirt in one metre of one vertex.
    float plowStrength = 0.5f;              ///< By what share a scrape may fall short of `plowMaxOffset`.
    float plowMaxOffset = 0.1f;             ///< Metres.

    bool fallofWhenFinishing = true;
    bool twoStepFallof = false;        ///< The rim of the finished hole is a step.
    float firstStepPercentage = 0.3f;  ///< Of the depth, just outside the hole.
    float secondStepPercentage = 0.6f; ///< Of the depth, on its rim.
    Ref<DiggingFinishTrigger> dft;     ///< Must be empty before the hole takes its final shape.

    RefList<RollingGround> rollingGround; ///< The rolling steps that work on this pit.
    float currentDugAmount = 0;           ///< Units dug out of the hole, less those put back.
    float lastDugAmount = 0;              ///< As last announced by "DugAmountChange".
    float percentageOfDugHole = 0;
    float avgHeightOfAllHeaps = 0;
    float currentHeapAmount = 0, maxHeapAmount = 0; ///< Units that the fill-first dump has put on heaps.
    bool taskFinished = false;                      ///< The hole has its final shape.

    void Init() override;
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;
    using PartingGround::LoadVariables;
    void LoadVariables(const PlotData& record) override;
    void PrepareToPreview() override;
    void Preview() override;
    void QuestEnd() override;

    void SetAvailableVerts(const Bounds& box, const Transform& marker) override;
    void SetAvailableVertsInCapsule(float radious, float height, const Transform& marker) override;

    /// A bucket's bite: cuts a cone, `radious` wide and deep, under the point. Answers the units taken. Once a frame.
    float Dig2(const Transform& digPoint, float radious);
    /// Scrapes the surface around a point, each vertex once. Answers the units taken.
    float Plow(Vec3 position, float radious);
    float Dig(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float maxDepth,
              float radious) override;
    /// Lowers the one nearest vertex.
    void Dig(Vec3 point, float quantity);

    using PartingGround::Revers;
    /// Fills the low places around the point first, and heaps up the rest.
    float Revers(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float dist,
                 float radious) override;
    /// Lets dirt run downhill from the point. Answers as `Revers` does, but counts in the units of `Dig2`.
    float Revers2(Vec3 point, Vec3 sourcePosition, float quantity, float radious, Vec3 vehiclePos,
                  float vehicleRadious);
    /// Raises the one nearest vertex.
    void Revers(Vec3 point, float quantity);
    /// Spreads shares of `amount` from a vertex over those that lie below vertex `first`. Answers what is left.
    float VertexFloodFill(int first, int vertex, float amount, Vec3 localHit, float radius, int shares, float left);

    /// The share of the hole that is dug, which is also reported as progress.
    float GetPercent() override;
    /// Cubic metres above the surface.
    float GetVolumeOfHeapMadeByPlayer();
    float GetSpaceBetweenVerts();
    float GetAvarageHeightOfHeapVerts() const;
    float GetAproxHeightOfNeighbours(int vertex) const;
    float GetHeightOfHeapVertsMadeByPlayer() const;
    float GetCurrentHeapPerc() const { return DivideOrZero(maxHeapAmount - currentHeapAmount, maxHeapAmount); }

    void UpdateMesh(bool calculateNormals);
    /// Once nothing stands in it, gives the hole its final shape, clears the heaps and locks the ground.
    void FinishHole();
    void FlatenNonDiggableSurface();
    /// Fills the hole in for good.
    void FlatenDiggableSurface();

protected:
    void OnCreate() override;

    void StopFinishingHole();
    /// The mean depth of some vertices as a share of the hole's. Heaps count against it.
    float DugShareOf(const VertexList& vertices) const;

private:
    /// A vertex that a work operation may change, with its distance from the tool.
    struct Candidate {
        int vertex;
        float distance;
    };
    struct Dump;

    void OnEnable() override;
    void OnLateFrame() override;

    bool IsWithinReachOfWork(int vertex) const { return digableExtents || IsInsideExtents(vertex); }
    /// Neither the ground nor the vertex is locked.
    bool IsOpen(int vertex) const { return IsUnlocked(vertex) && !tmpemporaryLock; }
    /// The ground is open at the vertex nearest to a world point in the plan.
    bool IsOpenAt(Vec3 worldPosition) const { return IsUnlocked(GetClosestIndex2D(worldPosition)) && !tmpemporaryLock; }
    bool CanBeDug(int vertex) const;
    bool InHole(int vertex) const { return diggableVerts.Contains(vertex); }
    /// Dirt put on the vertex is dirt returned to the hole: on a pit without a hole, anywhere.
    bool ReturnsToHole(int vertex) const { return diggableVerts.empty() || InHole(vertex); }
    /// Lowers a vertex to `height`, and answers the units that the bucket takes.
    float CutDownTo(int vertex, float height);
    /// Raises a vertex by `height`, and books the dirt as returned if it is.
    void Raise(int vertex, float height, float units);
    void MoveNearestVertex(Vec3 point, float rise, bool anywhere);
    float GroundHeight() const;

    Vec3 KeepInsidePlan(Vec3 localPoint, float radius) const;

    Routine FinishHoleRoutine();
    /// Whether a body stands on ground beside the hole that the levelling would raise under it by more than its
    /// rollers ride up on, as a machine does on a ramp dug down into the hole.
    bool SomethingStandsOnRaisedGround();
    void ShapeRim();
    Routine FlatenDiggableRoutine();
    Routine ChangeVertsColors();
    Routine QuestEndRoutine();
    Routine SendEvents(float interval);
    void AnnounceDugAmount();

    Quat defaultRotation;
    float spaceBetweenVerts = -1;
    bool dig2Locked = false;
    VertexSet usedIndexes; ///< Those that the current flood has reached.
};

} // namespace bw
