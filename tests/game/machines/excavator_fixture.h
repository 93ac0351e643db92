#pragma once

#include "engine/scene/template.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "support/engine_test.h"

namespace bw {

/// A compact excavator in work mode at the edge of a small pit, driven by the actions that its controls send.
///
/// The pit is 16 m square with its vertices half a metre apart, and has a small hole, 3 m square and a metre deep, in
/// its middle. The machine stands south of the hole and faces north, into it.
class ExcavatorTest : public EngineTest {
public:
    static constexpr Vec3 kTown{4300, 55, 2500};
    static constexpr float kSpacing = 0.5f;      ///< Metres between the pit's vertices.
    static constexpr float kHoleHalfSide = 1.5f; ///< Metres.
    static constexpr float kHoleDepth = 1;       ///< Metres.
    static constexpr float kStandOff = 3.8f;     ///< Metres from the hole's middle to the machine's.

protected:
    ExcavatorTest();

    /// So many vertices on a side.
    BuildingGround& MakePit(int side = 33);
    /// On the pit when there is one, else on a flat slab. The compact one unless another is named, with its size
    /// against the compact one's.
    Excavator& MakeExcavator(Vec3 at, const Template& machine = {}, float size = 1);

    /// Holds a control at a value for so long, then lets it go.
    void Hold(std::string_view action, float value, float seconds);
    /// Holds a control until the condition holds, for at most so long. False when the time ran out.
    bool HoldUntil(std::string_view action, float value, const std::function<bool()>& done, float seconds = 8);

    // A plain player, who works the controls one at a time by what can be seen.

    /// Swings the body to an angle from straight ahead, in degrees to the right.
    void SwingTo(float degrees);
    /// Reaches the arm out or in, until the teeth lie so far ahead of the slewing ring, in metres.
    void ReachTo(float metres);
    /// Tips the teeth down, lowers them into the soil, curls the bucket full, and lifts it clear.
    void DigOneLoad();
    /// Swings over the heap, tips the bucket out, and swings back.
    void DumpOneLoad(float heapAngle);

    /// Metres from the slewing ring to the teeth, in the plan.
    float Reach() const;
    float TeethHeight() const;

    Ref<BuildingGround> pit;
    Ref<Excavator> excavator;
    Ref<ExcavatorScoop> bucket;
    float size = 1; ///< Of the machine, against the compact one.
};

} // namespace bw
