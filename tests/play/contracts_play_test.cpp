#include "engine/scene/find.h"
#include "engine/widgets/widgets.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/snappable_object.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_type.h"
#include "play/play_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bw::driver {
namespace {

/// A new company looking at the jobs that its town offers.
class ContractsPlayTest : public PlayTest {
protected:
    static Ref<QuestArea> WallContract() {
        for (const Ref<QuestArea> site : FindAll<QuestArea>(Inactive::Include))
            if (site->currentProject && site->currentProject->name == "ContractWalls") return site;
        return nullptr;
    }

    void TakeTheBusStation() { TakeJob("Bus Station"); }

    /// From the front right of the bus station, above the fence, at its shelter.
    void ShotOfTheBusStation(std::string_view name) {
        ShotOf(BusStation()->transform().TransformPoint({-2, 0, 2.6f}), name);
    }

    /// From above a site's fence to the front right of the point.
    void ShotOf(Vec3 at, std::string_view name) {
        const Vec3 eye = at + Vec3{16, 9, 17};
        const Vec3 look = at - eye;
        Do(fmt::format("view {} {} {} {} {}", eye.x, eye.y, eye.z, Atan2Deg(look.x, look.z),
                       Atan2Deg(-look.y, std::hypot(look.x, look.z))));
        Shot(name);
        Do("view game");
    }

    /// Takes a job from the map's row and the contract panel, as the player does.
    void TakeJob(const std::string& row) {
        Do("key press M\nwait 1.5");
        ASSERT_TRUE(ScrollUntilShown(row));
        Do("tap \"" + row + "\"\nwait 1");
        ASSERT_TRUE(ScrollUntilShown("Take the job"));
        Do("tap \"Take the job\"\nwait 1\ntap \"Facts/TakeJob\"\nwait 4");
    }
};

TEST_F(ContractsPlayTest, TheMapListsTheFirstJobsAndTheFirstContractsDetailsOpenFromItsRow) {
    Do("company Acme\nwait 2\nkey press M\nwait 1.5");
    EXPECT_TRUE(Shows("Bus Station")) << "the first job heads the map's list, before the lots";
    ASSERT_TRUE(ScrollUntilShown("Wall Contract")) << "the first district's contract is on offer to a new company";
    Do("tap \"Wall Contract\"\nwait 1");
    ASSERT_TRUE(ScrollUntilShown("Take the job"));
    Do("tap \"Take the job\"\nwait 1");
    Shot("contract-details");
    EXPECT_TRUE(Shows("Job details"));
    EXPECT_TRUE(Shows("Wall Contract"));
    EXPECT_TRUE(Shows("Build the brick walls"));
    EXPECT_TRUE(std::ranges::any_of(Widgets::ListVisible(), [](const VisibleWidget& widget) {
        return widget.path.ends_with("Time/Value") && widget.text.ends_with(" min");
    })) << "an offer shows the time that it allows";

    Do("key press Escape\nwait 1");
    EXPECT_FALSE(Shows("Job details"));
    if (!Shows("Map")) Do("key press M\nwait 1.5");
    EXPECT_TRUE(ScrollUntilShown("Bus Station")) << "the first job is on the map";
}

TEST_F(ContractsPlayTest, TheFirstJobIsTakenOnTheMapDugAndItsShelterSetByTheStartingFleetAndStandsAfterARestart) {
    Do("company Acme\nwait 2");
    TakeTheBusStation();
    ASSERT_TRUE(BusStation());
    ASSERT_TRUE(BusStation()->owned);
    ASSERT_TRUE(BusStation()->building) << "the building stands on the site";

    Do("operate");
    const Ref<Building> building = BusStation()->building;
    ASSERT_TRUE(building->currentTask);
    const Ref<BuildingWithTemplates> kit = building->currentTask->task.As<BuildingWithTemplates>();
    ASSERT_TRUE(kit) << "the shelter is set up after the dig";
    const Vec3 site = BusStation()->transform().position();
    RefList<SnappableObject> onSite;
    for (const Ref<SnappableObject> piece : kit->snappableObjects) {
        const std::string& name = piece->object().name;
        const bool heavy = name.starts_with("Shelter") || name == "Stop sign";
        EXPECT_EQ(Distance(piece->transform().position(), site) < 30, heavy)
            << name << ": the shelter and the sign lie on the site, the rest waits at the yard";
        if (heavy) onSite.push_back(piece);
    }
    Shot("bus-station-kit");
    // The crane sets what lies on the site, stage by stage, from wherever it reaches it; it stops where the flatbed
    // would fetch the rest.
    {
        Operator op(game, 900);
        op.stopWhen = [] { return DrivenVehicle().vehicleObject->vehicleType->categoryName == "Flatbed"; };
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    EXPECT_EQ(std::ranges::count_if(kit->targets, [&](const Ref<Object>& target) { return target && kit->IsFilled(target); }),
              std::ssize(onSite))
        << "the shelter and the sign are set in their places";
    ShotOfTheBusStation("bus-station-half-built");
    // The flatbed brings the bench and the planters from the yard in one load, forked onto it there by the yard's
    // forklift, and the crane sets them from the bed.
    {
        Operator op(game, 1800);
        bool shot = false;
        // The kit goes once the step is paid: what it held is counted on the way.
        const std::ptrdiff_t places = std::ssize(kit->targets);
        std::ptrdiff_t filled = 0;
        // The first load, as the bed opens on the site.
        op.eachTick = [&] {
            if (kit)
                filled = std::max(filled, std::ranges::count_if(kit->targets, [&](const Ref<Object>& target) {
                                      return target && kit->IsFilled(target);
                                  }));
            const Ref<CargoContainer> bed = DrivenVehicle().GetInChildren<CargoContainer>();
            if (shot || !bed || !bed->isOpen || bed->cargoDragableObj.empty() ||
                Distance(bed->transform().position(), site) > 30)
                return;
            shot = true;
            Shot("bus-station-bed-at-site");
        };
        const int coins = Coins();
        op.PlayStep();
        EXPECT_GT(Coins(), coins) << "the kit's step is paid";
        EXPECT_EQ(filled, places) << "every piece of the kit is set in its place, those from the yard too";
    }
    // The clean-up ends by itself when nothing is left standing on the site.
    if (BusStation()->building) Do("operate");
    ASSERT_TRUE(BusStation()->finished) << "dug, set up and cleaned up by the keys alone";
    EXPECT_TRUE(BusStation()->finishedBuildingModel);
    Do("wait 3"); // Until the screen has faded back in from the finish.
    ShotOfTheBusStation("bus-station-finished");

    SaveAndRestart();
    ASSERT_TRUE(BusStation());
    EXPECT_TRUE(BusStation()->finished);
    EXPECT_TRUE(BusStation()->finishedBuildingModel) << "the finished look comes back";
    EXPECT_FALSE(BusStation()->building);
    EXPECT_FALSE(BusStation()->beforeConstruction->activeSelf());
}

TEST_F(ContractsPlayTest, TheFirstDistrictsContractGetsItsBricksAtTheYardLaysItsWallsAndLeavesNoSupplies) {
    Do("company Acme\nwait 2");
    Ref<QuestArea> site = WallContract();
    ASSERT_TRUE(site) << "the wall contract is on offer";
    TakeJob("Wall Contract");
    ASSERT_TRUE(site->owned);
    ASSERT_TRUE(site->building) << "a contract that digs nothing has its building too";
    ASSERT_TRUE(site->building->currentTask);
    const Ref<ProductDeliveryTask> delivery = site->building->currentTask->task->GetInChildren<ProductDeliveryTask>();
    ASSERT_TRUE(delivery) << "the bricks come first";
    EXPECT_TRUE(delivery->spawnInStore);

    Do("wait 4");
    const RefList<DragableProduct> supplies = SuppliesOf(*site);
    EXPECT_EQ(supplies.size(), 3u) << "the contract's three pallets of bricks";
    for (const Ref<DragableProduct> piece : supplies)
        EXPECT_GT(Distance(piece->transform().position(), site->transform().position()), 40)
            << "the supplies wait at the yard";
    Shot("wall-contract-taken");

    const std::string place = site->object().name;
    SaveAndRestart();
    site = SiteNamed<QuestArea>(place);
    ASSERT_TRUE(site);
    Do("wait 4");
    ASSERT_TRUE(site->owned && site->building) << "the running contract comes back";
    EXPECT_EQ(SuppliesOf(*site).size(), 3u) << "its supplies come back once, neither lost nor twice";
    EXPECT_GT(site->GetTimeLeft(), 0) << "with its time";

    // The flatbed fetches the bricks from the yard by the yard's forklift, and the crane lays the walls from its bed.
    const int coins = Coins();
    const int reward = site->GetRewardValue();
    Do("operate\nwait 2");
    ASSERT_TRUE(site->building && site->building->currentTask);
    EXPECT_TRUE(site->building->currentTask->task->GetInChildren<BuildingBrickWalls>()) << "then the walls";
    Do("operate\nwait 2");
    ShotOf(site->transform().position(), "wall-contract-walls-laid");
    // The clean-up ends by itself when nothing is left standing on the site.
    if (site->owned && site->building && !site->building->finished) Do("operate");
    Do("wait 3");
    EXPECT_FALSE(site->owned) << "the contract has ended";
    EXPECT_GE(Coins(), coins + reward) << "its steps and its reward are paid";
    EXPECT_TRUE(SuppliesOf(*site).empty()) << "its supplied pieces are gone";
    ShotOf(site->transform().position(), "wall-contract-finished");
}

} // namespace
} // namespace bw::driver
