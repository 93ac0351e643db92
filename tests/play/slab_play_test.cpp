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
    /// The company's mixer waits at the base, empty.
    void SetUp() override { Do("company Pourers\ngrant vehicle ConcreteMixer\ngrant coins 3000"); }

    /// With the project's pit dug.
    void Begin(std::string_view lot, std::string_view project) {
        Do(fmt::format("begin {} {}\nskip\nwait 3", lot, project));
        ASSERT_TRUE(Slab());
    }

    static Building& Cabin() { return *TrackedSite().building; }
    static Ref<ConcreteGround> Slab() { return Cabin().CurrentWork().As<ConcreteGround>(); }
    static ConcreteMixer& Mixer() { return dynamic_cast<ConcreteMixer&>(VehicleNamed("ConcreteMixer")); }
    static std::string StepName() { return Cabin().currentTask->taskAsset->taskName; }

    /// The operator pours the slab, and the step is paid; what was bought is on the slab or still in the drum.
    void PourTheSlab(std::string_view next, int price);

    static std::vector<float> Heights(const ConcreteGround& slab) {
        std::vector<float> heights;
        for (const Vec3 vertex : slab.verts) heights.push_back(vertex.z);
        return heights;
    }
};

TEST_F(SlabPlayTest, TheLitresBoughtAtTheStoreGoThroughTheMixerIntoTheSlabAndThePourIsPaid) {
    // The garage's lot faces the other way, and its later walls wait over the slab.
    const struct {
        const char *lot, *project, *next;
        int price; ///< Coins of the slab's phase.
    } cases[]{{"Lot1", "TimberCabin", "SawmillDelivery", 2000}, {"Lot3", "Garage", "BrickDelivery", 2200}};
    for (const auto& pour : cases) {
        SCOPED_TRACE(pour.project);
        Begin(pour.lot, pour.project);
        PourTheSlab(pour.next, pour.price);
    }
}

void SlabPlayTest::PourTheSlab(std::string_view next, int price) {
    const int coins = Coins();
    const float left = Mixer().cargo();
    const Ref<ConcreteGround> slab = Slab();
    // What the store sells shows as the stock's rise, tick by tick, before the bay takes it into the drum.
    int bought = 0, stock = ConcreteStock();
    {
        Operator op(game, 900);
        op.stopWhen = [&] {
            const int now = ConcreteStock();
            bought += std::max(0, now - stock);
            stock = now;
            return false;
        };
        op.PlayStep();
    }
    EXPECT_EQ(StepName(), next);
    EXPECT_TRUE(slab->finalMesh->activeSelf()) << "the finished slab stands in place of the formwork";
    Shot(fmt::format("slab-poured-{}", TrackedSite().object().name));

    EXPECT_GT(bought, 0);
    EXPECT_EQ(Coins(), coins + price - int(float(bought) / kSellUnit) * kUnitPrice) << "paid, less the concrete";
    EXPECT_EQ(ConcreteStock(), 0) << "all that was bought went into the drum";
    // The bay hands each frame's fraction of a litre over for free; the rest is on the slab or still in the drum.
    const float accounted = slab->receivedCargo + Mixer().cargo() - left;
    EXPECT_GE(accounted, float(bought) - 1);
    EXPECT_LT(accounted, float(bought) * 1.05f);
    // The screens call for enough: the project's concrete covers what the step took.
    EXPECT_LE(bought, TrackedSite().project->GetProductRequiredAmount(slab->product));
}

TEST_F(SlabPlayTest, ARestartInTheMiddleOfThePourKeepsTheSlabsHeightsItsProgressAndTheMixersLoad) {
    Begin("Lot1", "TimberCabin");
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
