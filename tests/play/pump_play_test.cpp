// Concrete placed by the pump, by input alone: the mixer filled at the plant backs up to the pump's hopper on the
// site, and the pump's boom carries its concrete over the warehouse's wide slab and into the block's floors.

#include "driver/operator/concrete_supply.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/concrete/simple_splited_cement_ground.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

class PumpPlayTest : public PlayTest {
protected:
    /// The company's pump and big mixer wait at the base, the mixer empty; the project's pit is dug and its pillars
    /// poured.
    void Begin(std::string_view project) {
        Do(fmt::format("company Pumpers\ngrant vehicle ConcretePump\ngrant vehicle BigConcreteMixer\ngrant coins 6000\n"
                       "begin Lot2 {}\nskip\nwait 2\nskip\nwait 3",
                       project));
    }

    static Building& Site() { return *TrackedSite().building; }
    static std::string StepName() { return Site().currentTask->taskAsset->taskName; }
    static ConcreteMixer& Mixer() { return dynamic_cast<ConcreteMixer&>(VehicleNamed("BigConcreteMixer")); }
    static CementPomp& Pump() { return dynamic_cast<CementPomp&>(VehicleNamed("ConcretePump")); }

    /// From high over the gate's corner of the site, looking down at the form and the pump beside it.
    void ShotOverTheSite(std::string_view name) {
        const Transform& site = TrackedSite().transform();
        const Vec3 eye = site.TransformPoint({20, 16, 26}), target = site.TransformPoint({-2, 0, 2});
        const Vec3 look = target - eye;
        const float yaw = Atan2Deg(look.x, look.z), pitch = Atan2Deg(-look.y, Length(Vec2{look.x, look.z}));
        Do(fmt::format("view {} {} {} {} {}", eye.x, eye.y, eye.z, yaw, pitch));
        Shot(name);
        Do("view game");
    }

    /// The operator plays the step; what the store sold is on the form, in the drum, or was the bay's free fraction of
    /// a litre a tick. A shot is taken while the boom pours.
    void PumpTheStep(const CementParentGround& form, std::string_view next, std::string_view shot);
};

void PumpPlayTest::PumpTheStep(const CementParentGround& form, std::string_view next, std::string_view shot) {
    int bought = 0, stock = ConcreteStock();
    bool shown = false;
    {
        Operator op(game, 3000);
        op.stopWhen = [&] {
            const int now = ConcreteStock();
            bought += std::max(0, now - stock);
            stock = now;
            return false;
        };
        op.eachTick = [&] {
            if (shown || !Mixer().unloading || !Mixer().isConnectedToPomp || form.receivedCargo < 300) return;
            shown = true;
            ShotOverTheSite(fmt::format("{}-pouring", shot));
        };
        op.PlayStep();
    }
    EXPECT_EQ(StepName(), next);
    EXPECT_TRUE(shown) << "the mixer poured through the pump";
    const float accounted = form.receivedCargo + Mixer().cargo();
    EXPECT_GE(accounted, float(bought) - 1);
    EXPECT_LT(accounted, float(bought) * 1.05f);
    EXPECT_LE(bought, TrackedSite().project->GetProductRequiredAmount(form.product))
        << "the project's concrete covers what the step took";
    EXPECT_FALSE(Pump().isWorking) << "the boom is folded for the road";
    EXPECT_EQ(Pump().tempBoom2Rot, 0);
    ShotOverTheSite(fmt::format("{}-poured", shot));
}

TEST_F(PumpPlayTest, ThePumpFedByTheMixerPoursTheWarehousesWideSlabToItsPay) {
    Begin("Warehouse");
    const Ref<ConcreteGround> slab = Site().CurrentWork().As<ConcreteGround>();
    ASSERT_TRUE(slab);
    const int coins = Coins();
    PumpTheStep(*slab, "SteelDelivery", "pumped-slab");
    EXPECT_TRUE(slab->finalMesh->activeSelf()) << "the finished slab stands in place of the formwork";
    EXPECT_GT(Coins(), coins) << "the step paid more than its concrete cost";
}

TEST_F(PumpPlayTest, ThePumpFillsTheBlocksFloorsInTheirForms) {
    Begin("ApartmentBlock");
    const Ref<SimpleSplitedCementGround> floors = Site().CurrentWork().As<SimpleSplitedCementGround>();
    ASSERT_TRUE(floors);
    const float share = Site().currentTask->minRequiredPercent;
    PumpTheStep(*floors, "TowerCraneKit", "pumped-floors");
    ASSERT_FALSE(floors->models.empty());
    for (const Ref<HeightNormalDependenMeshExpantion>& form : floors->models)
        EXPECT_GE(form->percent, share) << "every form is full";
}

TEST_F(PumpPlayTest, ARestartInTheMiddleOfAPumpedPourKeepsTheSlabsHeightsItsProgressAndTheMixersLoad) {
    Begin("Warehouse");
    const Ref<ConcreteGround> poured = Site().CurrentWork().As<ConcreteGround>();
    ASSERT_TRUE(poured);
    {
        // The player stops while the boom pours, a tenth of the slab done.
        Operator op(game, 3000);
        op.stopWhen = [&] { return Mixer().unloading && Mixer().isConnectedToPomp && poured->percentage > 0.1f; };
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    std::vector<float> heights;
    for (const Vec3 vertex : poured->verts) heights.push_back(vertex.z);
    const float progress = poured->percentage, load = Mixer().cargo();
    Do("save");
    Do("restart\nresume\nwait 3");

    const Ref<ConcreteGround> slab = Site().CurrentWork().As<ConcreteGround>();
    ASSERT_TRUE(slab);
    ASSERT_EQ(slab->verts.size(), heights.size());
    for (std::size_t vertex = 0; vertex < heights.size(); ++vertex)
        ASSERT_NEAR(slab->verts[vertex].z, heights[vertex], 1e-3f) << vertex;
    EXPECT_NEAR(slab->percentage, progress, 1e-3f);
    EXPECT_NEAR(Mixer().cargo(), load, 1);
    EXPECT_FALSE(Mixer().isConnectedToPomp) << "the pump comes back folded, with no mixer";
    // What is still to pour shows as the bed's grey.
    int grey = 0;
    for (std::size_t vertex = 0; vertex < heights.size(); ++vertex)
        if (slab->mesh->colors[vertex].r < 0.51f) ++grey;
    EXPECT_GT(grey, 0);
    Shot("pumped-slab-restored");

    // The player sets the pump up again, backs the mixer up to it and pours the rest.
    Do("operate 3000");
    EXPECT_EQ(StepName(), "SteelDelivery");
}

} // namespace
} // namespace bw::driver
