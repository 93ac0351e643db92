// The older spawner, which puts cars on the whole road network at once.
#include "engine/core/random.h"
#include "game/roads/legacy/vehicle_ai_control.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"

namespace bw {
namespace {

bool IsOpen(const NavigationPoint& point, LaneEnd type) { return point.isAIEnabled && point.navigationType == type; }

/// A car stands on a sample and faces the next, so a lane needs two of them.
bool CanHoldACar(const NavigationRoute& route) { return route.bezier && route.bezier->points.size() >= 2; }

/// At a sample of the route, moved by up to `scatter` samples, and facing the next.
Pose PoseOn(const NavigationRoute& route, int sample, int scatter) {
    const std::vector<Vec3>& samples = route.bezier->points;
    // The last sample has no next one to face, so ten samples allow indices 0 to 8. Callers check
    // CanHoldACar first, because fewer than two samples would leave no valid index.
    const int index = Clamp(sample + Random::Shared().Int(-scatter, scatter), 0, Count(samples) - 2);
    return {samples[index], Quat::Look(samples[index + 1] - samples[index])};
}

/// One car about halfway along each lane.
std::vector<Pose> HighwayPlaces(const std::deque<NavigationPoint>& points, float lineSpacing) {
    std::vector<Pose> places;
    for (const NavigationPoint& end : points) {
        if (!IsOpen(end, LaneEnd::IN)) continue;
        // Routes store the position that they lead to, so the lane's start is found by comparing
        // its first route's target with this arriving end.
        const auto start = std::ranges::find_if(points, [&](const NavigationPoint& each) {
            return IsOpen(each, LaneEnd::OUT) && !each.next.empty() && Near(each.next.front().to, end.position);
        });
        if (start == points.end() || start->next.front().navigationType != NavigationType::STREIGHT ||
            !CanHoldACar(start->next.front()))
            continue;
        const int samples = Count(start->next.front().bezier->points);
        // With 30 samples the car stands at sample 15, moved by up to 10 either way, so
        // neighbouring lanes do not show their cars side by side.
        Pose& place = places.emplace_back(PoseOn(start->next.front(), samples / 2, samples / 3));
        // About half of the cars shift to their right by half a lane spacing, which breaks up the
        // single file.
        if (Random::Shared().Chance(0.5f)) place.position += place.rotation * kRight * (lineSpacing / 2);
    }
    return places;
}

/// Rows of cars on about a tenth of the lanes.
std::vector<Pose> StreetPlaces(const std::deque<NavigationPoint>& points, int carCount) {
    const auto lanes =
        std::ranges::count_if(points, [](const NavigationPoint& each) { return IsOpen(each, LaneEnd::OUT); });
    // Rounded up, so 30 cars on 20 open lanes give 2 per lane. With no open lane the division
    // yields 0 and no places follow.
    const int perLane = CeilToInt(DivideOrZero(float(carCount), float(lanes)));
    std::vector<Pose> places;
    for (const NavigationPoint& start : points) {
        if (!IsOpen(start, LaneEnd::OUT) || !Random::Shared().Chance(0.1f) || start.next.empty()) continue;
        const NavigationRoute& lane = start.next.front();
        if (!lane.isAIEnabled || lane.navigationType != NavigationType::STREIGHT || !CanHoldACar(lane)) continue;
        const int samples = Count(lane.bezier->points);
        // The row is spread evenly and then loosened. With 40 samples and three cars the step is
        // 10, so they stand at 10, 20 and 30, each moved by up to 4.
        for (int k = 1; k <= perLane; ++k) places.push_back(PoseOn(lane, k * (samples / (perLane + 1)), samples / 10));
    }
    return places;
}

} // namespace

void QLRoadManager::SpawnCar(Pose point) {
    constexpr float kCautionReach = 20; // Metres.
    const Vec3 forward = point.rotation * kForward;
    const Ref<QLAIPoolManager> pool = QLAIPoolManager::GetInstance();
    // The place is checked before a car is taken, so that none leaves the pool only to find its
    // spot occupied.
    if (!pool || AiDriver::IsPlaceTaken(point.position, forward)) return;
    const Ref<Object> car = pool->GetItem();
    if (!car) return;

    car->SetParent(object().Find("Cars"));
    // The car has to be in place before SetActive, which starts the routine that looks for a lane
    // point near it.
    car->transform().SetPose({point.position, Quat::Look(forward)});
    VehicleAIControl& driver = *car->Get<VehicleAIControl>();
    driver.SetActive(true);
    // Behind a trailer or truck within 20 m the car sets off at half speed. FollowRoad clears the
    // flag when the first lane point is passed.
    if (AiDriver::IsAnyAhead(point.position, forward, kCautionReach, {"Trailer", "Truck"})) driver.slowOnSpawn = true;
}

void QLRoadManager::GenerateCarsOnRoad() {
    // Without templates nothing could replace the present cars, so they are left alone.
    if (carTemplates.empty()) return;
    Object& cars = *object().Find("Cars");
    for (const Ref<Object> car : cars.children()) car->DestroyNow();

    const std::vector<Pose> places = isRouteMap ? HighwayPlaces(points, lineSpacing) : StreetPlaces(points, numOfCars);
    // Places are used in the order of the lane points. With 35 places and 20 cars the last 15 stay
    // empty, and fewer places than cars simply give fewer cars.
    for (int i = 0; i < std::min(Count(places), numOfCars); ++i)
        Random::Shared().Pick(carTemplates).Instantiate(places[i], cars).name = "AI_" + std::to_string(i + 1);
}

void QLRoadManager::ResetCars() { StartRoutine(ResetCarPositions()); }

Routine QLRoadManager::ResetCarPositions() {
    constexpr int kCarsPerFrame = 5;
    co_await EndOfFrame();
    RefList<AiDriver> drivers = GetAllInChildren<AiDriver>();
    // Highway levels keep only the older drivers, and other levels keep only the rest.
    std::erase_if(drivers, [this](Ref<AiDriver> each) { return bool(each.As<VehicleAIControl>()) != isRouteMap; });
    for (int i = 0; i < Count(drivers); ++i) {
        // The routine spans many frames, and a driver may have gone since the list was made.
        if (drivers[i]) drivers[i]->ResetPosition();
        // The first driver gets a frame to itself, and from then on five are reset per frame,
        // which spreads the work.
        if (i % kCarsPerFrame == 0) co_await EndOfFrame();
    }
}

} // namespace bw
