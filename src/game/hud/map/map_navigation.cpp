/*
 * Guides the vehicle along a road route and draws it for the map's camera. StartNavigation
 * launches the Guide loop, which asks the road manager for a route; the answer comes back through
 * NavigationUpdate, and OnFrame then ties the line to the vehicle. They share `navPointPositions`,
 * which runs from the destination to the vehicle, so passed points are dropped cheaply from the
 * back. The last entry is overwritten with the vehicle's position, and `lastPointPos` therefore
 * keeps the route point that stood there.
 */
#include "game/hud/map/map_navigation.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/find.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/tracked_site.h"
#include "game/layers.h"
#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kPassSeconds = 0.2f;        ///< Between two looks at the vehicle.
constexpr float kSearchSeconds = 1;         ///< Given to a search before the next look.
constexpr float kPassedDistance = 4;        ///< Metres from the route point at which the vehicle has reached it.
constexpr float kBehindAngle = 90;          ///< Degrees off the heading beyond which a point lies behind.
constexpr float kShortestRoute = 20;        ///< Metres between the end nodes below which no route is sought.
constexpr float kDestinationHeight = 80;    ///< The line's end floats above the houses, so that the map shows it.
constexpr Vec3 kNoDestination{0, -1000, 0}; ///< Far below the world.

Ref<Transform> GuidedTransform(Ref<Vehicle> guided) {
    const Ref<Vehicle> vehicle = guided ? guided : DrivenVehicle();
    return vehicle ? Ref(vehicle->transform()) : nullptr;
}

Ref<Camera> MapCamera() {
    const Ref<Object> holder = FindObject("MapCamera");
    return holder ? holder->Get<Camera>() : nullptr;
}

/// Metres that make so many pixels of the camera's picture.
float MetresOfPixels(const Camera& camera, float pixels) {
    // The orthographic size is half the picture's height in metres. With a size of 300 and a
    // picture 1000 pixels high, 25 pixels make 25 * 2 * 300 / 1000 = 15 metres.
    const float pictureHeight = camera.pixelSize().y;
    return pictureHeight > 0 ? pixels * 2 * camera.orthographicSize / pictureHeight : pixels;
}

} // namespace

Ref<MapNavigation> MapNavigation::GetInstance() { return FindCached<MapNavigation>(); }

void MapNavigation::OnEnable() {
    ListenWhileEnabled(QLRoadManager::OnNavigationUpdate, this, &MapNavigation::NavigationUpdate);
    ListenWhileEnabled(EventsManager::OnMapEnableAction, this, &MapNavigation::MapSet);
}

void MapNavigation::StartNavigation(Vec3 destination, bool isQuestTarget) {
    mCurrentVehicle = DrivenVehicle();
    const Ref<Transform> vehicle = GuidedTransform(mCurrentVehicle);
    // A refused start returns before anything is changed, so a navigation already running goes on.
    if (!vehicle || Distance(vehicle->position(), destination) <= minDistanceToTarget) return;
    // Two copies are kept because Reroute changes the height of `mDestination`, while
    // GetDestinationPoint reports the one given here.
    mDestination = lastSetDestination = destination;
    isCustomTarget = !isQuestTarget;
    routeLoop_.Stop();
    isActive = true;
    HideLine();
    // Shown before the loop starts: a search that ends at once hides it again.
    ShowCalculating(true);
    routeLoop_ = StartRoutine(Guide());
}

void MapNavigation::StopNavigation() {
    isActive = false;
    HideLine();
    routeLoop_.Stop();
    navPointPositions.clear();
    ShowCalculating(false);
    if (startPointer) startPointer->SetActive(false);
    if (endPointer) endPointer->SetActive(false);
}

void MapNavigation::RestartNavigation() {
    if (!isActive) return;
    StopNavigation();
    StartNavigation(mDestination, true);
}

Vec3 MapNavigation::GetDestinationPoint() const { return isActive ? lastSetDestination : kNoDestination; }

void MapNavigation::MapSet(bool active) {
    bigMapShown_ = active;
    if (mRouteLine) DrawLine();
}

Routine MapNavigation::Guide() {
    Ref<QLNode> fromP;
    bool strayed = false;
    for (;;) {
        const Ref<QLRoadManager> roads = QLRoadManager::GetInstance();
        const Ref<Transform> vehicle = GuidedTransform(mCurrentVehicle);
        // A missing vehicle or a search under way only postpones the pass. Waiting for the search
        // also keeps a second one from being started over it.
        if (!roads || roads->isCalculating() || !vehicle) {
            co_await Seconds(kPassSeconds);
            continue;
        }
        if (navPointPositions.size() > 2) {
            TrimPassedPoint(*vehicle);
            if (isActive && GroundDistance(vehicle->position(), mDestination) < minDistanceToTarget) StopNavigation();
            // StopNavigation has emptied the points, and going on would take that as a reason to
            // seek a new route.
            if (!isActive) co_return;
        }
        if (strayed || navPointPositions.empty()) {
            const Ref<QLNode> start = roads->GetClosestNode(vehicle->position());
            // `fromP` is the node nearest the start of the last route. While the vehicle is still
            // nearest to that node, the same search is not repeated, even if it found nothing; a
            // new one waits until another node is nearer.
            if (start && (!fromP || fromP->position() != start->position()) && Reroute(*start)) {
                co_await Seconds(kSearchSeconds);
            }
        }
        // Measured to the route point ahead, not to the line itself, and acted on in the next
        // pass.
        strayed = Distance(lastPointPos, vehicle->position()) > allowedDistanceFromRoute;
        co_await Seconds(kPassSeconds);
        fromP = roads->GetClosestNode(point);
    }
}

void MapNavigation::TrimPassedPoint(const Transform& vehicle) {
    // The index needs at least two points; Guide calls this with more than two.
    const Vec3 at = vehicle.position(), next = navPointPositions[navPointPositions.size() - 2];
    const bool behind = GroundAngle(vehicle.forward(), next - at) > kBehindAngle;
    if (!behind && GroundDistance(lastPointPos, at) >= kPassedDistance) return;
    // With the points D, A, B, C, where C follows the vehicle, this leaves D, A, B. B must be
    // saved in `lastPointPos` now, because OnFrame will overwrite that entry with the vehicle's
    // position.
    navPointPositions.pop_back();
    lastPointPos = navPointPositions.back();
    if (navPointPositions.size() < 2) StopNavigation();
}

bool MapNavigation::Reroute(QLNode& start) {
    QLRoadManager& roads = *QLRoadManager::GetInstance();
    point = start.position();
    const Ref<QLNode> end = roads.GetClosestNode(mDestination);
    // Guide tests the arrival by ground distance, so the raised height does not delay it.
    mDestination.y = kDestinationHeight;
    // The comparison is exact, which works because NavigationUpdate copies node positions into the
    // line unchanged. With D, A, B, C and the vehicle's V, a return at A leaves D, A, V.
    if (const auto onLine = std::ranges::find(navPointPositions, point); onLine != navPointPositions.end()) {
        // The vehicle is back on the line: cut it back to that node, keeping the point that follows the vehicle.
        navPointPositions.erase(onLine + 1, navPointPositions.end() - 1);
        lastPointPos = navPointPositions.back();
    } else if (end && Distance(point, end->position()) > kShortestRoute) {
        ShowCalculating(true);
        roads.GetRoute(start, end);
        return true;
    }
    // No search was started, so the sign that StartNavigation put up has to go.
    ShowCalculating(false);
    return false;
}

void MapNavigation::NavigationUpdate(const std::optional<std::vector<Vec3>>& points) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->isGUILoaded) return;
    navPointPositions.clear();
    // Fewer than two points make no segment. The points stay empty, which lets Guide try again
    // from another node.
    if (!points || points->size() < 2) return HideLine();

    navPointPositions.push_back(mDestination);
    if (endPointer) endPointer->transform().SetPosition((*points)[1]);
    // Each segment contributes its first end and the steps after it, but not its second end, which
    // begins the next segment. Two points 70 metres apart with 7 steps give entries at 0, 10 and
    // so on to 60 metres, after the destination itself. The start node is left out, and the
    // vehicle's own entry closes the gap.
    for (std::size_t i = 1; i < points->size(); ++i) {
        const Vec3 a = (*points)[i - 1], b = (*points)[i];
        for (int k = 0; k < mInterpolationSteps; ++k)
            navPointPositions.push_back(a + (b - a) * (float(k) / float(mInterpolationSteps)));
    }
    ShowCalculating(false);
    if (!mRouteLine) CreateLine();
    lastPointPos = navPointPositions.back();
    // An answer can arrive after navigation has stopped, and must not switch an existing line back
    // on.
    if (mRouteLine && isActive) mRouteLine->SetEnabled(true);
}

void MapNavigation::OnFrame() {
    const Ref<Transform> vehicle = GuidedTransform(mCurrentVehicle);
    if (isActive && !navPointPositions.empty() && vehicle) {
        // Done every frame, so the line stays attached to the vehicle between the passes of Guide,
        // 0.2 seconds apart.
        navPointPositions.back() = vehicle->position();
        if (mRouteLine) DrawLine();
        return;
    }
    if (startPointer) startPointer->SetActive(false);
    if (endPointer) endPointer->SetActive(false);
    HideLine();
}

void MapNavigation::CreateLine() {
    // Without the camera `mRouteLine` stays empty, and the next route tries again.
    if (!MapCamera()) return;
    Object& track = object().Child("GPSTrack").OnLayer(layers::kMap);
    mRouteLine = track.Add<LineRenderer>();
    mRouteLine->color = lineColor;
    if (lineTexture) {
        mRouteLine->material = Material::Make(Shader::Unlit(), lineColor);
        mRouteLine->material->texture = lineTexture;
    }
    DrawLine();
}

void MapNavigation::DrawLine() {
    const float pixels = bigMapShown_ ? mapLineWidth : lineWidth;
    if (!mapCamera_) mapCamera_ = MapCamera();
    const Ref<Camera> camera = mapCamera_;
    // Worked out at each drawing, so the line keeps its width in pixels when the camera's
    // orthographic size changes. Callers make sure that `mRouteLine` exists.
    mRouteLine->width = camera ? MetresOfPixels(*camera, pixels) : pixels;
    mRouteLine->points = navPointPositions;
}

void MapNavigation::HideLine() {
    if (mRouteLine) mRouteLine->SetEnabled(false);
}

void MapNavigation::ShowCalculating(bool shown) {
    if (calculating) calculating->SetActive(shown);
}

void NavigationTestButton::TestNavigation() {
    const Ref<MapNavigation> navigation = MapNavigation::GetInstance();
    const Ref<OnMapArea> site = TrackedSite();
    if (!navigation || !site || !site->questTarget) return;
    // Stopping first empties the old points, and Guide seeks a route in its first pass only when
    // there are none.
    navigation->StopNavigation();
    navigation->StartNavigation(site->questTarget->position(), true);
}

} // namespace bw
