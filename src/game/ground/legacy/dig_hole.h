#pragma once

#include "engine/core/color.h"
#include "game/ground/ground.h"

#include <deque>

namespace bw {

class BuildingPhaseObject;
class Text;

/// The older digging: a bucket that touches the ground lowers the nearest vertex by one step, and the hole counts
/// its progress in steps. Only the older construction model uses it.
class DigHole : public Ground {
public:
    Ref<Text> testLabel; ///< Shows the progress, if there is one.
    std::vector<Color> colors;
    bool isActive = false;
    float depth = 0.01f;     ///< Metres.
    int holeSize = 0;        ///< Steps that the whole hole takes.
    int currentHoleSize = 0; ///< Steps still to dig.
    Ref<BuildingPhaseObject> phaseObject;
    std::deque<int> changedIndexes; ///< The vertices lowered so far, oldest first.

    using Ground::Init;
    void Init(BuildingPhaseObject& owner);
    void Cleanup() {}
    void UpdateCapacity();

    void Bake() override {}
    void Revers(Vec3 point) override;
    float Revers(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float dist,
                 float radious) override;
    using Ground::Revers;
    float Dig(Vec3 /*point*/, Vec3 /*vehiclePosition*/, float /*vehicleRadious*/, float /*quantity*/,
              float /*maxDepth*/, float /*radious*/) override {
        return 0;
    }

private:
    void OnContactEnter(const Contact& contact) override;

    int NearestVertex(Vec3 world) const;
    /// Gives the mesh and the collider the working heights.
    void Store();
};

} // namespace bw
