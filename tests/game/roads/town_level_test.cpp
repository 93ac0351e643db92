/*
 * Loads the town's scenes and probes them mostly with downward rays, to check that the land,
 * sites, bridges and parking bays fit the heights and places that `Layout` and the road manager
 * give. `TownLevelTest` loads the level, the extra objects and the decoration; `PlainTownTest`
 * leaves the decoration out and adds it halfway through its one test. Both define the layers and
 * scenes before loading, then tick twice before a test looks at anything. Heights are measured
 * from `kGroundHeight`, not from zero.
 */
#include "content/town/layout.h"
#include "content/town/places.h"
#include "content/town/town_scenes.h"
#include "engine/core/data_table.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/roads/graph/ql_lights.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_field.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/scene_names.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using town::kGroundHeight;
using town::Layout;
using town::Place;

constexpr float kLevel = 0.03f; ///< Metres that the ground may lie off the town's height, where it is drawn over.
constexpr float kAbove = 10;    ///< Metres above the ground, from which the rays are cast.

/// The town's level with its fixtures and decoration, as the game loads them.
class TownLevelTest : public EngineTest {
protected:
    // The scenes are loaded additively, so that all three stand side by side; a plain load of each
    // would not be the same town.
    TownLevelTest() {
        DefineLayers();
        town::DefineTownScenes();
        for (const std::string_view scene : {SceneNames::kLevel, SceneNames::kExtraObjects, SceneNames::kProps})
            Scenes::Load(scene, LoadMode::Additive);
        Tick(2);
    }

    // The height of the given spot is ignored: the ray starts 10 m above the town's ground and has
    // no end. It therefore also finds ground that lies far too low, and callers must check the
    // height of the hit. Triggers and things on other layers don't stop it, and over a hole with
    // nothing on the ground layer below it returns empty.
    static std::optional<RaycastHit> GroundBelow(Vec3 at) {
        return Physics::Raycast(at.WithY(kGroundHeight + kAbove), kDown, kInfinity, LayerMask{layers::kGround},
                                Triggers::Ignore);
    }
};

TEST_F(TownLevelTest, RoadsYardsAndSitesLieLevelAndSolidAtTheTownsHeight) {
    std::vector<Vec3> spots;
    for (const NavigationPoint& lane : QLRoadManager::GetInstance()->points) spots.push_back(lane.position);
    for (const Place& place : Layout::Get().places) {
        // Corners are taken 2 m inside the edge: a place of 40 by 30 m is probed at 18 and 13 m
        // from its middle.
        const Vec2 half = place.size / 2 - Vec2{2, 2};
        for (const Vec3 corner : {Vec3{-half.x, 0, -half.y}, Vec3{half.x, 0, half.y}, Vec3{-half.x, 0, half.y}})
            spots.push_back(place.ToWorld(corner));
        spots.push_back(place.ToWorld({0, 0, 0}));
    }
    for (const Vec3 spot : spots) {
        const auto hit = GroundBelow(spot);
        ASSERT_TRUE(hit) << testing::PrintToString(spot);
        // The assertion before this matters, as an empty hit can't be read.
        EXPECT_NEAR(hit->point.y, kGroundHeight, kLevel) << testing::PrintToString(spot);
    }

    // The lanes float a little above the road, where the resets cast their rays from.
    for (const NavigationPoint& lane : QLRoadManager::GetInstance()->points)
        EXPECT_NEAR(lane.position.y - GroundBelow(lane.position)->point.y, 0.5f, 0.05f);
}

TEST_F(TownLevelTest, EachSiteHasAHoleInTheTerrainThatSolidSoilCoversUntilItsPitIsMade) {
    for (const Place& place : Layout::Get().places) {
        if (!place.HasOpening()) continue;
        SCOPED_TRACE(place.name);
        const Ref<Object> cover = Scenes::Find(SceneNames::kLevel)->Find("Places/" + place.name + "/SoilCover");
        ASSERT_TRUE(cover);
        const auto onSoil = GroundBelow(place.position);
        ASSERT_TRUE(onSoil);
        // The soil must be the first ground hit, so no terrain may lie over it.
        EXPECT_EQ(&onSoil->collider->object(), cover.get());

        cover->SetActive(false);
        // With the soil gone, the ray is cast without the ground mask and must meet nothing before
        // the kill zone. Terrain left in the opening would be hit first.
        const auto below = Physics::Raycast(place.position.WithY(kGroundHeight + kAbove), kDown);
        ASSERT_TRUE(below) << "the kill zone lies under every hole";
        EXPECT_EQ(below->collider->object().name, "Killzone");
    }
}

TEST_F(TownLevelTest, TheKillZoneLiesUnderAllTheLandAndAboveTheOrigin) {
    const Ref<Object> zone = Scenes::Find(SceneNames::kLevel)->Find("Killzone");
    ASSERT_TRUE(zone);
    const Bounds box = zone->Get<BoxCollider>()->bounds();
    EXPECT_GT(box.min().y, 0);
    float lowest = kInfinity;
    // Takes the lowest underside of all terrain pieces. If that were 40, the top of the kill zone
    // would have to lie below 35.
    for (const Ref<MeshRenderer> piece :
         Scenes::Find(SceneNames::kLevel)->Find("Terrain")->GetAllInChildren<MeshRenderer>())
        lowest = std::min(lowest, piece->bounds().min().y);
    EXPECT_LT(box.max().y, lowest - 5);
}

TEST_F(TownLevelTest, ABridgesDeckIsWalledOnBothSidesSoThatNothingDrivesOffItIntoTheRiver) {
    const Ref<Object> roads = FindObject("RoadSurface");
    ASSERT_TRUE(roads);
    int bridges = 0;
    for (const Ref<Object>& bridge : roads->children()) {
        if (bridge->name != "Bridge") continue;
        ++bridges;
        const Transform& deck = bridge->transform();
        const Vec3 size = bridge->Get<BoxCollider>()->size();
        // Across the deck from its middle, and near either end, at a bumper's height over it.
        for (const float along : {-0.45f, 0.0f, 0.45f})
            for (const float side : {-1.0f, 1.0f}) {
                // The point is given in the deck's own frame, so it follows a deck that is turned
                // or sloped. On a deck 20 m long the outer two points lie 9 m from the middle, a
                // metre short of each end.
                const Vec3 from = deck.TransformPoint({0, 0.5f, along * size.z});
                // From the middle a side is half a width away, so a ray as long as the whole width
                // reaches its wall with room to spare.
                const auto wall = Physics::Raycast(from, deck.TransformDirection({side, 0, 0}), size.x,
                                                   LayerMask{layers::kGround}, Triggers::Ignore);
                ASSERT_TRUE(wall) << bridge->Path() << " is open at its side";
                EXPECT_EQ(wall->collider->object().name, "Parapet");
            }
    }
    // Also guards the loop above, which would check nothing if no child were called "Bridge".
    EXPECT_GE(bridges, 2) << "the town's roads cross the river twice";
}

TEST_F(TownLevelTest, NothingThatIsBuiltStandsOnALayerThatTheCameraHidesNearBy) {
    const LayerMask culled{layers::kBigObjects, layers::kTree};
    for (const std::string_view name : {SceneNames::kLevel, SceneNames::kExtraObjects, SceneNames::kProps}) {
        for (const Ref<Object> root : Scenes::Find(name)->roots()) {
            // Trees may use these layers, so that root is left out with all that hangs below it.
            if (root->name == "Trees") continue;
            // Objects that are switched off count as well, since they may be switched on later.
            for (const Ref<Object> each : root->Tree(Inactive::Include))
                EXPECT_FALSE(culled.Has(each->layer())) << each->Path();
        }
    }
}

/// Every vehicle of the catalogue but the yards' own forklifts, which are lent and never parked at the base.
int OwnableVehicles() {
    const DataTable fleet = DataTable::Load("catalogue/fleet.toml").Table("vehicle");
    int count = 0;
    // Adds one for each entry that passes. The entry with the key "Forklift" counts, while others
    // that share its template don't.
    for (const std::string& key : fleet.Keys())
        count += key == "Forklift" || fleet.Table(key).Get<std::string>("templateName") != "Forklift";
    return count;
}

TEST_F(TownLevelTest, TheBaseHasAFreeBayForEveryVehicleAndLeavesItsOpenGroundClear) {
    constexpr Vec3 kOpenGround{4357.4f, kGroundHeight, 2517.5f};
    constexpr float kOpenRadius = 8; ///< Metres of the open ground that no bay covers.
    const Place& base = Layout::Get().PlaceNamed("Base");
    const std::vector<Pose> bays = town::ParkingBays(base);
    EXPECT_GE(Count(bays), OwnableVehicles());
    EXPECT_TRUE(base.Contains(kOpenGround));
    // The ray is 9.8 m long and ends 0.2 m above the ground, so the ground itself is not hit but
    // whatever stands higher than that is.
    EXPECT_FALSE(Physics::Raycast(kOpenGround.WithY(kGroundHeight + kAbove), kDown, kAbove - 0.2f));

    const LayerMask solid = Physics::kDefaultMask.Without(layers::kGround);
    for (const Pose& bay : bays) {
        SCOPED_TRACE(testing::PrintToString(bay.position));
        const Vec3 half{town::kParkingBaySize.x / 2, 0, town::kParkingBaySize.y / 2};
        // The four corners of the bay, made by flipping the signs of half its size; they are
        // turned with the bay before use.
        for (const Vec3 corner : {half, half * Vec3{-1, 0, 1}, half * Vec3{1, 0, -1}, -half}) {
            const Vec3 at = bay.position + bay.rotation * corner;
            EXPECT_TRUE(base.Contains(at));
            EXPECT_GT(Distance(at, kOpenGround), kOpenRadius);
        }
        // Probes the middle of the bay only, and leaves the ground layer out.
        EXPECT_FALSE(
            Physics::Raycast(bay.position.WithY(kGroundHeight + kAbove), kDown, kAbove - 0.2f, solid, Triggers::Ignore))
            << "something stands in the bay";
        // Nor in the way of a machine that comes round into it from the lane between the rows.
        constexpr Vec3 kLane{town::kParkingBaySize.x / 2, 1.5f, 4};
        // In the base's frame the sign of z tells on which side of the middle a bay lies, and the
        // lane is on the side towards the middle.
        const Vec3 inBase = base.ToLocal(bay.position);
        const float outwards = inBase.z > 0 ? -1.0f : 1.0f;
        // For a bay 10 m long at z 15 the centre of the box is 15 - (5 + 4) = 6. With 4 m to
        // either side it covers z 2 to 10 and so ends where the bay begins.
        const Vec3 lane = base.ToWorld({inBase.x, 0, inBase.z + outwards * (town::kParkingBaySize.y / 2 + kLane.z)});
        // `kLane` holds half sizes. The box is 3 m high and raised by 0.2 m, so that low kerbs or
        // uneven ground don't count.
        EXPECT_TRUE(Physics::OverlapBox({lane.WithY(kGroundHeight + 0.2f + kLane.y), bay.rotation}, kLane, solid,
                                        Triggers::Ignore)
                        .empty())
            << "something stands in front of the bay";
    }
}

} // namespace
} // namespace bw

namespace bw {
namespace {

/// The town as the lowest quality loads it: without the decoration.
class PlainTownTest : public EngineTest {
protected:
    // `kProps` is left out here on purpose; the test loads it itself.
    PlainTownTest() {
        DefineLayers();
        town::DefineTownScenes();
        for (const std::string_view scene : {SceneNames::kLevel, SceneNames::kExtraObjects})
            Scenes::Load(scene, LoadMode::Additive);
        Tick(2);
    }
};

TEST_F(PlainTownTest, HousesWallsAndTrafficLightsStandWithoutTheDecoration) {
    EXPECT_GT(FindObject("House walls")->childCount(), 100);
    EXPECT_GT(FindAll<QLLights>().size(), 10u) << "The restore closes roads by the lights' lanes, so they come first";
    // Counts the trees that were placed, not the fields: one field stands for many trees.
    const auto trees = [] {
        int placed = 0;
        for (const Ref<PropField>& field : FindAll<PropField>())
            placed += field->object().name == "Trees" ? field->placedCount() : 0;
        return placed;
    };
    EXPECT_EQ(trees(), 0);

    // The decoration comes round the same houses, and brings no second set of them.
    const int walls = FindObject("House walls")->childCount();
    Scenes::Load(SceneNames::kProps, LoadMode::Additive);
    Tick(2);
    EXPECT_GT(trees(), 100);
    int allWalls = 0;
    // Goes over every box collider, because `FindObject` gives one "House walls" and a second set
    // under another parent of that name would go unseen.
    for (const Ref<BoxCollider>& wall : FindAll<BoxCollider>())
        allWalls += wall->object().parent() && wall->object().parent()->name == "House walls" ? 1 : 0;
    EXPECT_EQ(allWalls, walls);
}

} // namespace
} // namespace bw
