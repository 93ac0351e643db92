// The mobile crane at work on a kit, by the keys alone: it drives to its place on the site, stands on its outriggers,
// hooks a wall where it lies, swings it over its ghost and sets it in, and stows for the road.

#include "content/town/layout.h"
#include "driver/operator/crane_driving.h"
#include "driver/operator/crane_hands.h"
#include "driver/operator/crane_lifting.h"
#include "driver/operator/delivery.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/crane/crane.h"
#include "game/machines/crane/pull_object.h"
#include "game/machines/crane/static_crane.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/snappable_object.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "play/play_test.h"

#include <fmt/core.h>

namespace bw::driver {
namespace {

class CranePlayTest : public PlayTest {
protected:
    /// The workshop's steel kit on the first lot, every step before it skipped, and the crane inside the gate.
    void SetUp() override {
        Do("company Cranes\ngrant vehicle MobileCrane\ndrive MobileCrane\nbegin Lot1 Workshop");
        while (TrackedSite().building && KindOfTask(*TrackedSite().building->CurrentWork()) != "BuildingWithTemplates")
            Do("skip");
        // The steps before it park the crane in a bay; it comes in through the gate.
        Do("place 4470 2446 0");
    }

    static BuildingWithTemplates& Kit() {
        return *TrackedSite().building->CurrentWork().As<BuildingWithTemplates>();
    }
    static Crane& MobileCrane() { return dynamic_cast<Crane&>(Operator::VehicleOfCategory("Mobile Crane")); }

    /// From high over a front corner of the site, looking down at the slab.
    void ShotOverTheSite(std::string_view name) {
        const Transform& site = TrackedSite().transform();
        const Vec3 eye = site.TransformPoint({-16, 14, 20}), look = site.TransformPoint({0, 2, 0}) - eye;
        Do(fmt::format("view {} {} {} {} {}", eye.x, eye.y, eye.z, Atan2Deg(look.x, look.z),
                       Atan2Deg(-look.y, std::hypot(look.x, look.z))));
        Shot(name);
        Do("view game");
    }
};

/// Of the rope's upper end over the load's eye, in the plan.
float Swing(CraneHands& arm, const DragableObject& load) {
    const Vec3 eye = load.toConnect->transform().position(), anchor = arm.Anchor();
    return FlatDistance(eye, anchor);
}

TEST_F(CranePlayTest, ByKeysTheCraneHooksAWallThatSwingsAndSettlesAndSetsItIntoItsGhostWithoutAJolt) {
    Operator op(game, 900);
    Crane& crane = MobileCrane();
    op.SwitchTo(crane);
    CraneHands arm(op, crane);
    ASSERT_TRUE(op.WaitUntil([] { return !DueLifts(Kit()).empty(); }, 10));
    const std::vector<Lift> due = DueLifts(Kit());
    const float ground = TrackedSite().transform().position().y;
    const float clear = due.front().goalBox.min().y + 1.2f;
    const std::vector<Lift> inReach = BringCraneTo(op, crane, arm, TrackedSite(), due, {}, clear);
    ASSERT_FALSE(inReach.empty());
    EXPECT_TRUE(crane.preparedToWork) << "on its outriggers";
    EXPECT_TRUE(crane._rigidbody->isKinematic()) << "it stands fast";
    const Lift& lift = inReach.front();
    DragableObject& wall = *lift.load;

    // Whatever the crane does with it, the wall moves like a heavy thing: never fast, never into the ground.
    float fastest = 0, lowest = kInfinity;
    op.eachTick = [&] {
        if (!wall.object().activeInHierarchy()) return;
        fastest = std::max(fastest, Length(wall._rigidbody->velocity()));
        lowest = std::min(lowest, WorldBounds(wall.object()).min().y);
    };

    arm.TelescopeTo(0.95f);
    arm.MoveOver(wall.toConnect->transform().position());
    ASSERT_TRUE(arm.Take(wall)) << "the hook takes the wall where it lies";
    EXPECT_EQ(wall.connectedVehicle.get(), &crane);
    arm.RaiseUntil([&] { return WorldBounds(wall.object()).min().y > clear; });
    arm.Settle();
    EXPECT_LT(Swing(arm, wall), 0.5f) << "it hangs under the boom's head";

    // A quick slew leaves the wall behind the boom for a moment, and it swings back under it and comes to rest, within
    // the reach where the hook's centring takes over.
    const Vec3 axis = arm.SlewingAxis(), out = arm.Anchor() - axis;
    const Vec3 aside = axis + Quat::Yaw(25) * out;
    float widest = 0;
    op.eachTick = [&, watch = op.eachTick] {
        watch();
        widest = std::max(widest, Swing(arm, wall));
    };
    arm.MoveOver(aside, 1);
    EXPECT_GT(widest, 1) << "a heavy load lags metres behind the boom";
    EXPECT_TRUE(op.WaitUntil([&] { return Swing(arm, wall) < 0.6f && Length(wall._rigidbody->velocity()) < 0.15f; }, 20))
        << "and settles; " << Swing(arm, wall) << " m off at " << Length(wall._rigidbody->velocity()) << " m/s";

    EXPECT_EQ(Carry(op, arm, lift, clear), Carried::Set) << "set into its ghost";
    op.eachTick = {};
    EXPECT_FALSE(wall.object().activeInHierarchy()) << "the wall has become its ghost";
    EXPECT_EQ(Kit().snappedObjectsSet.size(), 1u);
    Shot("workshop-first-wall");
    EXPECT_GT(TrackedSite().building->currentTaskDonePercentage(), 0);
    EXPECT_FALSE(crane.connector->curDragableProduct) << "the hook is free";
    EXPECT_LT(fastest, 4) << "metres a second";
    EXPECT_GT(lowest, ground - 0.1f) << "never into the ground";

    arm.Work(false);
    EXPECT_FALSE(crane.isWorking);
    EXPECT_TRUE(crane.pullObj->isConencted) << "the hook is stowed for the road";
    EXPECT_FALSE(crane._rigidbody->isKinematic());
}

/// By which hands the operator plays: the keys, or fingers on the HUD's buttons, which reach the game by another way.
class CraneKitPlayTest : public CranePlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(CraneKitPlayTest, TheOperatorSetsTheWholeKitFromPlacesThatItDrivesAndBacksIntoRoundWhatStandsAndIsPaid) {
    // Each piece lies where only a place beside the slab reaches it, so the crane moves round the walls that it has
    // set, on the site and never through its fence.
    Do(fmt::format("hands {}", GetParam()));
    const int before = Coins();
    const OnMapArea& site = TrackedSite();
    const Crane& crane = MobileCrane();
    float widest = 0;
    Vec3 farthest;
    bool entered = false, backed = false;
    {
        Operator op(game, 1500);
        op.eachTick = [&] {
            const Vec3 at = site.transform().InverseTransformPoint(crane.transform().position());
            const float out = std::max(std::abs(at.x), std::abs(at.z));
            // From where it was put, outside the site, it comes in through the gate.
            entered |= out < site.fieldBounds - 6;
            if (entered && at.z < site.fieldBounds - 6 && out > widest) {
                widest = out;
                farthest = at;
            }
            backed |= crane.input && crane.input->reverse && std::abs(crane.GetSpeed()) > 0.5f;
        };
        op.stopWhen = [&] { return Kit().currentQueue > 0; };
        try {
            op.PlayStep();
            ADD_FAILURE() << "the kit ended with its walls";
        } catch (const CommandError& stopped) {
            EXPECT_THAT(stopped.what(), testing::HasSubstr("stopped")) << "and not held up";
        }
    }
    EXPECT_EQ(Kit().snappedObjectsSet.size(), 4u) << "the four walls stand before the roof";
    Do("wait 2");
    ShotOverTheSite("workshop-walls");
    Do("operate 900");
    EXPECT_NE(KindOfTask(*TrackedSite().building->CurrentWork()), "BuildingWithTemplates") << "the roof is on";
    EXPECT_GT(Coins(), before) << "and the kit is paid";
    EXPECT_TRUE(backed) << "a place that it cannot drive into it backs into";
    EXPECT_LT(widest, site.fieldBounds - 1) << "inside the fence, not at " << farthest.x << ", " << farthest.z;
    EXPECT_FALSE(crane.isWorking) << "stowed for the road";
    Do("wait 3");
    ShotOverTheSite("workshop-kit-set");
    // The clean-up drives it home from beside the workshop, and the project ends with its summary while it drives.
    const int paid = Coins();
    Do("operate 900");
    EXPECT_GT(Coins(), paid) << "the clean-up is paid too";
    const auto base = std::ranges::find(town::Layout::Get().places, town::Place::Kind::Base, &town::Place::kind);
    ASSERT_NE(base, town::Layout::Get().places.end());
    const Vec3 home = base->ToLocal(crane.transform().position());
    EXPECT_TRUE(std::abs(home.x) < base->size.x / 2 && std::abs(home.z) < base->size.y / 2)
        << "the crane is home in the base, not at " << home.x << ", " << home.z;
}

INSTANTIATE_TEST_SUITE_P(Hands, CraneKitPlayTest, testing::Values("keys", "fingers"),
                         [](const auto& info) { return std::string(info.param); });

/// Whether the crane drives at the piece forwards or backs at it.
class CraneIntoAPiecePlayTest : public CranePlayTest, public testing::WithParamInterface<bool> {};

TEST_P(CraneIntoAPiecePlayTest, ACraneDrivenAlongALegThatRunsIntoAPieceLyingOnTheSiteStopsShortOfItAndLeavesItWhereItLies) {
    // The kit's roof lies flat at the front of the site's right side; the crane stands on the site behind it, off the
    // wall that lies along that side, and a leg is laid through the roof, as a crane that comes off its planned way
    // may find a piece across its path.
    Operator op(game, 300);
    ASSERT_TRUE(op.WaitUntil([] { return !DueLifts(Kit()).empty(); }, 10));
    const auto roof = std::ranges::find_if(Kit().snappableObjects, [](const Ref<SnappableObject>& piece) {
        return piece && piece->object().name == "Workshop roof";
    });
    ASSERT_NE(roof, Kit().snappableObjects.end());
    const Object& piece = (*roof)->object();
    Do("wait 5"); // It settles where it was laid.
    const Transform& site = TrackedSite().transform();
    const Vec3 lies = site.InverseTransformPoint(piece.transform().position());
    const bool backing = GetParam();
    const float x = lies.x - 3;
    const Vec3 from = site.TransformPoint({x, 0, -12}), to = site.TransformPoint({x, 0, lies.z + 9});
    const Vec3 faces = (backing ? from - to : to - from).WithY(0);
    Crane& crane = MobileCrane();
    Do(fmt::format("place {} {} {}", from.x, from.z, Atan2Deg(faces.x, faces.z)));
    op.SwitchTo(crane);
    Leg leg{{}, backing};
    for (float t = 0; t <= 1; t += 0.5f / Distance(from, to)) leg.points.push_back(Lerp(from, to, t));
    const Vec3 before = piece.transform().position();
    const Driven driven = DriveLeg(op, crane, leg);
    EXPECT_FALSE(driven.arrived) << "it stops on the way";
    EXPECT_LT(Distance(piece.transform().position(), before), 0.05f) << "the roof lies where it lay";
    EXPECT_GT(Distance(crane.transform().position(), from), 3) << "it drove some way towards it first";
    Shot(backing ? "crane-backed-short-of-the-roof" : "crane-short-of-the-roof");
}

INSTANTIATE_TEST_SUITE_P(Ways, CraneIntoAPiecePlayTest, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Backing" : "Forwards"); });

using CraneWallsPlayTest = PlayTest;

TEST_F(CraneWallsPlayTest, TheOperatorRaisesTheCabinsTimberWallsByCraneFromTheirStackAndIsPaid) {
    // Stacked, the walls lie in one another's reach: the hook takes the top one first, and that one is set first.
    Do("company Cranes\ngrant vehicle MobileCrane\ndrive MobileCrane\nbegin Lot1 TimberCabin\nplace 4470 2446 0");
    while (KindOfTask(*TrackedSite().building->CurrentWork()) != "BuildingWoodenWalls") Do("skip");
    const int before = Coins();
    Do("operate 1500");
    EXPECT_NE(KindOfTask(*TrackedSite().building->CurrentWork()), "BuildingWoodenWalls") << "the walls stand";
    EXPECT_GT(Coins(), before);
    const Crane& crane = dynamic_cast<Crane&>(Operator::VehicleOfCategory("Mobile Crane"));
    EXPECT_FALSE(crane.isWorking) << "stowed for the road";
    Shot("cabin-walls");
}

using CraneWarehousePlayTest = PlayTest;

TEST_F(CraneWarehousePlayTest, TheCraneSetsTheWarehousesFrameFromInFrontOfTheSlabAndFromBehindItByTheLaneBesideIt) {
    // The front columns are set from in front of the slab; the rest are reached only from behind it, through the lane
    // between the slab and the walls that lie along the left fence, which is little wider than the crane's clearance on
    // either side. The crane comes to it turned however its last move left it, and lines up with the lane first.
    Do("company Cranes\ngrant vehicle MobileCrane\ndrive MobileCrane\nbegin Lot1 Warehouse");
    while (KindOfTask(*TrackedSite().building->CurrentWork()) != "BuildingWithTemplates") Do("skip");
    auto& kit = *TrackedSite().building->CurrentWork().As<BuildingWithTemplates>();
    {
        Operator op(game, 3000);
        op.stopWhen = [&] { return kit.currentQueue > 1; };
        try {
            op.PlayStep();
            ADD_FAILURE() << "the kit ended with its frame";
        } catch (const CommandError& stopped) {
            EXPECT_THAT(stopped.what(), testing::HasSubstr("stopped")) << "and not held up";
        }
    }
    EXPECT_EQ(kit.snappedObjectsSet.size(), 9u) << "the six columns and three girders stand";
    ShotFromAbove(TrackedSite(), "warehouse-frame");
}

using CraneHomePlayTest = PlayTest;

TEST_F(CraneHomePlayTest, FromThePipelineTheCraneTakesTheCornersOfTheRoadsHomeClearOfTheHousesAndParks) {
    // The first pipeline's clean-up, the steps before it skipped, with the crane inside the site's gate. On its way
    // home it leaves the ring at the T-junction south of the avenue, where a house stands close beside the corner.
    Do("company Cranes\nwait 2\ngrant exp 100000\ngrant vehicle MobileCrane\ndrive MobileCrane\nwait 1");
    const Ref<OnMapArea> site = SiteNamed("Pipeline1");
    ASSERT_TRUE(site);
    ClaimSite(*site, {});
    if (HasFatalFailure()) return;
    // The trench and the pipes' delivery skipped, the crane stands inside the gate, where it laid them, and their
    // laying is skipped too: a clean-up that finds no machine on the site is done at once.
    Do("skip\nskip");
    const Transform& frame = site->transform();
    const Vec3 inside = frame.TransformPoint({0, 0, site->fieldBounds - 10}), in = -frame.forward();
    Do(fmt::format("place {} {} {}\nskip", inside.x, inside.z, Atan2Deg(in.x, in.z)));
    ASSERT_EQ(KindOfTask(*site->building->CurrentWork()), "FinishConstruction");
    Do("operate 900");
    const Vehicle& crane = Operator::VehicleOfCategory("Mobile Crane");
    const town::Place& base = town::Layout::Get().PlaceNamed("Base");
    EXPECT_TRUE(base.Contains(crane.transform().position())) << "parked in the base";
    // The bays lie along the base's depth.
    const Vec3 at = crane.transform().position();
    EXPECT_GT(std::abs(Normalized(base.ToLocal(at + crane.transform().forward()) - base.ToLocal(at)).z), 0.996f)
        << "square in its bay";
    Shot("crane-home-from-the-pipeline");
}

using TowerCranePlayTest = PlayTest;

TEST_F(TowerCranePlayTest, TheOperatorSendsTheTowerCraneToTheBlockAndRaisesItStoreyByStoreyUntilPaid) {
    // The crane waits packed at the base: the operator sends it from its driving screen, and it stands in the slot.
    Do("company Cranes\ngrant vehicle TowerCrane\nbegin Lot1 ApartmentBlock");
    while (KindOfTask(*TrackedSite().building->CurrentWork()) != "BuildingWithTemplates") Do("skip");
    BuildingWithTemplates& kit = *TrackedSite().building->CurrentWork().As<BuildingWithTemplates>();
    auto& crane = dynamic_cast<StaticCrane&>(Operator::VehicleOfCategory("Crane"));
    const int before = Coins();
    {
        // Stopped with the block half raised; on the way, a storey hangs over its ghost.
        Operator op(game, 900);
        bool hookedShot = false;
        std::vector<int> stages;
        op.eachTick = [&] {
            if (stages.empty() || stages.back() != kit.currentQueue) stages.push_back(kit.currentQueue);
            const DragableObject* load = crane.connector ? crane.connector->curDragableProduct.get() : nullptr;
            if (!hookedShot && load && kit.snappedObjectsSet.size() == 2 && load->transform().position().y > 60) {
                Do("view game");
                Shot("tower-crane-hooked");
                hookedShot = true;
            }
        };
        op.stopWhen = [&] { return kit.snappedObjectsSet.size() >= 3; };
        EXPECT_THROW(op.PlayStep(), CommandError);
        ASSERT_GE(stages.size(), 3u);
        for (std::size_t i = 0; i < stages.size(); ++i)
            EXPECT_EQ(stages[i], int(i)) << "storey by storey, from the ground up";
    }
    EXPECT_TRUE(crane.isUnpacked) << "erected";
    EXPECT_EQ(crane.currentArea.get(), &TrackedSite()) << "in the site's slot";
    EXPECT_EQ(kit.snappedObjectsSet.size(), 3u);
    Shot("tower-crane-half");
    Do("operate 900");
    EXPECT_NE(KindOfTask(*TrackedSite().building->CurrentWork()), "BuildingWithTemplates") << "the block stands";
    EXPECT_GT(Coins(), before) << "and is paid";
    Do("wait 3");
    Shot("tower-crane-done");
}

/// A project's pallet step, every step before it skipped but the delivery of its pallets, which the operator plays.
struct PalletStep {
    std::string_view project, kind;
    int delivery; ///< Which of the project's deliveries brings the pallets, from 1.
    bool paid;    ///< The store brings them, through the delivery panel; else the operator fetches them by truck.
};

class CranePalletsPlayTest : public PlayTest, public testing::WithParamInterface<PalletStep> {};

TEST_P(CranePalletsPlayTest, TheOperatorDeliversThePalletsAndLiftsEachOntoASlotByCraneUntilTheStepIsPaid) {
    const PalletStep& step = GetParam();
    Do(fmt::format("company Cranes\ngrant vehicle MobileCrane\ndrive MobileCrane\nbegin Lot1 {}\nplace 4470 2446 0",
                   step.project));
    const auto kind = [] { return KindOfTask(*TrackedSite().building->CurrentWork()); };
    for (int deliveries = 0;;) {
        if (kind() == "ProductDeliveryTask" && ++deliveries == step.delivery) break;
        ASSERT_NE(kind(), step.kind) << "no delivery comes before it";
        Do("skip");
    }
    if (step.paid) {
        Operator op(game, 900);
        DeliverPaid(op, *TrackedSite().building->CurrentWork().As<ProductDeliveryTask>());
        op.WaitUntil([&] { return kind() == step.kind; }, 10);
    } else {
        Do("operate 900");
    }
    ASSERT_EQ(kind(), step.kind);
    const int before = Coins();
    Do("operate 1500");
    EXPECT_NE(kind(), step.kind) << "every pallet is set";
    EXPECT_GT(Coins(), before) << "and paid";
    for (const Ref<DragableProduct>& pallet : FindAll<DragableProduct>())
        EXPECT_FALSE(Distance(pallet->transform().position(), TrackedSite().transform().position()) <
                     TrackedSite().fieldBounds)
            << pallet->object().name << " is left on the site";
    const Crane& crane = dynamic_cast<Crane&>(Operator::VehicleOfCategory("Mobile Crane"));
    EXPECT_FALSE(crane.isWorking) << "stowed for the road";
    Do("wait 3");
    Shot(fmt::format("{}-{}", step.project, step.kind));
}

INSTANTIATE_TEST_SUITE_P(Steps, CranePalletsPlayTest,
                         testing::Values(PalletStep{"Garage", "BuildingBrickWalls", 1, false},
                                         PalletStep{"TimberCabin", "RoofBuilding", 2, true}),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
} // namespace bw::driver
