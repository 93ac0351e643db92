// The cabin's slab poured by the operator: concrete bought at the store, filled into the mixer in the plant's bay,
// driven to the lot and poured down the chute, by input alone.

#include "driver/operator/concrete_supply.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr int kSlabPrice = 2000; ///< Coins of the cabin's slab phase.
constexpr int kUnitPrice = 60;   ///< Coins of the store's sell unit of concrete.
constexpr float kSellUnit = 100; ///< Litres.

class SlabPlayTest : public PlayTest {
protected:
    /// The cabin's pit is dug; the mixer waits at the base, empty.
    void SetUp() override {
        Do("company Pourers\nbegin Lot1 TimberCabin\nskip\nwait 3\ngrant vehicle ConcreteMixer\ngrant coins 3000");
        ASSERT_TRUE(Slab());
    }

    static Building& Cabin() { return *TrackedSite().building; }
    static Ref<ConcreteGround> Slab() { return Cabin().CurrentWork().As<ConcreteGround>(); }
    static ConcreteMixer& Mixer() { return dynamic_cast<ConcreteMixer&>(VehicleNamed("ConcreteMixer")); }
    static std::string StepName() { return Cabin().currentTask->taskAsset->taskName; }

    static std::vector<float> Heights(const ConcreteGround& slab) {
        std::vector<float> heights;
        for (const Vec3 vertex : slab.verts) heights.push_back(vertex.z);
        return heights;
    }
};

TEST_F(SlabPlayTest, TheLitresBoughtAtTheStoreGoThroughTheMixerIntoTheSlabAndThePourIsPaid) {
    const int coins = Coins();
    const Ref<ConcreteGround> slab = Slab();
    Do("operate");
    EXPECT_EQ(StepName(), "SawmillDelivery");
    EXPECT_TRUE(slab->finalMesh->activeSelf()) << "the finished slab stands in place of the formwork";
    Shot("slab-poured");

    const int spent = coins + kSlabPrice - Coins();
    ASSERT_EQ(spent % kUnitPrice, 0) << "nothing but concrete was bought";
    const float bought = float(spent / kUnitPrice) * kSellUnit;
    EXPECT_GT(bought, 0);
    EXPECT_EQ(ConcreteStock(), 0) << "all that was bought went into the drum";
    // The bay hands each frame's fraction of a litre over for free; the rest is on the slab or still in the drum.
    const float accounted = slab->receivedCargo + Mixer().cargo();
    EXPECT_GE(accounted, bought - 1);
    EXPECT_LT(accounted, bought * 1.05f);
    // The screens call for enough: the project's concrete covers what the step took.
    EXPECT_LE(bought, float(TrackedSite().project->GetProductRequiredAmount(slab->product)));
}

TEST_F(SlabPlayTest, ARestartInTheMiddleOfThePourKeepsTheSlabsHeightsItsProgressAndTheMixersLoad) {
    const Ref<ConcreteGround> poured = Slab();
    {
        // The player stops in the middle of the first pour.
        Operator op(game, 900);
        op.stopWhen = [&] { return Mixer().unloading && poured->percentage > 0.1f; };
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    ASSERT_TRUE(Mixer().unloading) << "the chute is pouring";
    const std::vector<float> heights = Heights(*poured);
    const float progress = poured->percentage, load = Mixer().cargo();
    Do("save");
    Do("restart\nresume\nwait 3");

    const Ref<ConcreteGround> slab = Slab();
    ASSERT_TRUE(slab);
    const std::vector<float> restored = Heights(*slab);
    ASSERT_EQ(restored.size(), heights.size());
    for (std::size_t vertex = 0; vertex < heights.size(); ++vertex)
        ASSERT_NEAR(restored[vertex], heights[vertex], 1e-3f) << vertex;
    EXPECT_NEAR(slab->percentage, progress, 1e-3f);
    EXPECT_NEAR(Mixer().cargo(), load, 1);
    // What is still to pour shows as the bed's grey, what was poured as concrete.
    int grey = 0, wet = 0;
    for (std::size_t vertex = 0; vertex < heights.size(); ++vertex) {
        const float shade = slab->mesh->colors[vertex].r;
        EXPECT_NEAR(shade, slab->GetVertexColor(int(vertex)).r, 0.01f) << vertex;
        ++(shade < 0.51f ? grey : wet);
    }
    EXPECT_GT(grey, 0);
    EXPECT_GT(wet, 0);
    Shot("slab-restored");

    Do("operate");
    EXPECT_EQ(StepName(), "SawmillDelivery");
}

} // namespace
} // namespace bw::driver
