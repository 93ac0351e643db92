/*
 * Runs the town's level with its traffic and checks cars and light posts over simulated time. The
 * constructor loads the level and the extra objects and sets up a main camera over a road, around
 * which the cars are put out. One test watches cars leave the pool and drive, and counts that none
 * goes missing; the other pairs each light post with a lane's end and compares their colours step
 * by step.
 */
#include "content/town/layout.h"
#include "content/town/town_scenes.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/roads/graph/ql_lights.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/session/scene_names.h"
#include "support/engine_test.h"

#include <cmath>

namespace bw {
namespace {

/// The town's level, with a camera over a road at the base, as the player's would be.
class TownTrafficTest : public EngineTest {
protected:
    TownTrafficTest() {
        DefineLayers();
        town::DefineTownScenes();
        Scenes::Load(SceneNames::kLevel, LoadMode::Additive);
        // The light posts stand with the buildings, which come before the restore, at every quality.
        Scenes::Load(SceneNames::kExtraObjects, LoadMode::Additive);
        Tick(2);
        // Comes after the ticks, so the tests begin before the traffic has had an update with this
        // camera in place.
        Object& eye = Object::Create("Camera").Tagged(Camera::kMainTag).At({4400, 62, 2470});
        eye.Add<Camera>();
    }

    RefList<VehicleAIControlHigh> CarsOut() const {
        RefList<VehicleAIControlHigh> out;
        // Cars that wait in the pool are not active and are passed over.
        for (const Ref<VehicleAIControlHigh>& car : FindAll<VehicleAIControlHigh>())
            if (car->IsActive()) out.push_back(car);
        return out;
    }
};

TEST_F(TownTrafficTest, CarsComeOutAroundTheCameraAndDriveAlongTheLanes) {
    // Read before any further time passes, as the sum at the end is compared with this number.
    const int pooled = QLAIPoolManager::GetInstance()->waiting();
    EXPECT_GE(pooled, 24) << "Twice what a zone may put out";
    ASSERT_TRUE(WaitUntil([this] { return CarsOut().size() >= 3; }, 20));

    std::vector<std::pair<Ref<VehicleAIControlHigh>, Vec3>> starts;
    for (const Ref<VehicleAIControlHigh>& car : CarsOut()) starts.emplace_back(car, car->transform().position());
    Wait(10);
    int moved = 0;
    for (const auto& [car, start] : starts) {
        if (!car->IsActive()) continue; // Taken back meanwhile.
        const Vec3 at = car->transform().position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_NEAR(at.y, town::kLaneHeight, 0.3f) << "On its lane, upright";
        // Straight-line distance over ten seconds, so more than 20 means an average above 2 a
        // second. One such car is enough, as others may be held up on their way.
        moved += Distance(at, start) > 20 ? 1 : 0;
    }
    EXPECT_GT(moved, 0) << "They drive off";
    // A car is either waiting or out, so the two numbers must add up to the count from the start;
    // 30 pooled with 4 out leaves 26 waiting.
    EXPECT_EQ(QLAIPoolManager::GetInstance()->waiting() + int(CarsOut().size()), pooled) << "None is lost";
}

TEST_F(TownTrafficTest, EveryLightPostShowsTheColourOfTheLaneBesideItThroughTheCycle) {
    const RefList<QLLights> posts = FindAll<QLLights>();
    ASSERT_GE(posts.size(), 12u) << "the posts stand without the decoration";
    QLRoadManager& roads = *QLRoadManager::GetInstance();
    // A post rules the lane that ends nearest to it, where the cars arrive at the crossroad.
    std::vector<const NavigationPoint*> lanes;
    // For each post, searches the incoming lane ends that have lights and keeps the nearest. The
    // pointers lead into the road manager's own points, so the loop below reads their current
    // colours and not copies.
    for (const Ref<QLLights>& post : posts) {
        const NavigationPoint* nearest = nullptr;
        for (const NavigationPoint& point : roads.points)
            if (point.hasLights && point.navigationType == LaneEnd::IN &&
                (!nearest || Distance(point.position, post->connectionPosition) <
                                 Distance(nearest->position, post->connectionPosition)))
                nearest = &point;
        ASSERT_TRUE(nearest);
        EXPECT_LT(Distance(nearest->position, post->connectionPosition), 1) << "the post stands at a lit lane's end";
        // Pushed once per post, so that lanes[i] belongs to posts[i] below.
        lanes.push_back(nearest);
    }
    // Half-second steps over two whole cycles, which pass through every colour of both groups.
    const int steps = int(4 * (roads.lightsChangeTime + 1) / 0.5f);
    // A cycle lasts twice the change time plus one second. With a change time of 5 that is 12
    // seconds, and two cycles make 48 steps.
    for (int step = 0; step < steps; ++step) {
        Wait(0.5f);
        for (std::size_t i = 0; i < posts.size(); ++i) {
            const QLLights& post = *posts[i];
            const RoadLightColor lane = lanes[i]->lightColor;
            ASSERT_EQ(post.currentColor, lane) << "post " << i << " at " << step * 0.5f << " s";
            // Lists the lamps in the same order as the colours below, so that one index serves
            // both. Exactly the lamp of the lane's colour may be lit; the first object of each
            // list stands for its lamp.
            const RefList<Object>* lamps[] = {&post.redLights, &post.yellowLights, &post.greenLights};
            const RoadLightColor colours[] = {RoadLightColor::RED, RoadLightColor::YELLOW, RoadLightColor::GREEN};
            for (int lamp = 0; lamp < 3; ++lamp)
                ASSERT_EQ((*lamps[lamp])[0]->activeSelf(), colours[lamp] == lane)
                    << "lamp " << lamp << " of post " << i;
        }
    }
}

} // namespace
} // namespace bw
