/*
 * Keeps one map icon in step with the thing it marks. Events drive two separate markers: the
 * target marker follows the tracked site, compared through Site(), and the task marker follows the
 * selected target, compared by transform in IsPointingAt. OnEnable subscribes and then sets both
 * markers afresh, while Refresh picks the material or mesh by icon type. Apart from the events,
 * FollowHeading turns the rotator in the late frame step, and a delayed routine switches the
 * pulse's animator off.
 */
#include "game/hud/map/map_icon_point.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/hud/map/ui_map_events.h"
#include "game/hud/tracked_site.h"
#include "game/machines/loose/dragable_object.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/records/profile.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kLooseObjectScale = 0.25f; ///< Products and elements are drawn at a quarter of their mesh.
constexpr float kPulseFadeSeconds = 1;     ///< The pulse's animation plays out before its machine stops.
constexpr float kHeadingRadius = 200;      ///< Metres around the driven vehicle within which rotators turn.
constexpr float kHeadingTolerance = 1;     ///< Degrees of yaw that a rotator may lag behind.

// Accepts an empty renderer, so icons without a marker object can go through the same calls.
void Light(Ref<MeshRenderer> marker, bool lit) {
    if (marker) marker->SetEnabled(lit);
}

/// The owned flag of the company's last record of the lot, or false when it has none.
bool OwnedByCompany(const Profile& profile, const Plot& lot) {
    // The loop runs on after a match, so a later record overrides an earlier one: owned, then not
    // owned, gives false. A lot without a `plotObj` matches no record.
    bool owned = false;
    for (const PlotData& record : profile.plots)
        if (lot.plotObj && record.plotObject == lot.plotObj) owned = record.owned;
    return owned;
}

} // namespace

void MapIconPoint::OnCreate() {
    if (const Ref<Animator> pulse = Get<Animator>()) pulse->SetEnabled(false);
    if (refreshOnStart) Refresh();
    ResetScale();
    // Both renderers are looked up before the target marker is set below, because Light does
    // nothing while they are empty.
    if (curretnTask) currentTaskRenderer = curretnTask->Get<MeshRenderer>();
    if (currentTarget) currentTargetRend = currentTarget->Get<MeshRenderer>();
    const Ref<OnMapArea> tracked = TrackedSite();
    LightTargetMarker(tracked && tracked == Site());
}

void MapIconPoint::OnEnable() {
    ListenWhileEnabled(EventsManager::OnMapEnableAction, this, &MapIconPoint::MapIsOn);
    ListenWhileEnabled(EventsManager::OnSelectedTargetMapIconPoint, this, &MapIconPoint::OnTargetSelected);
    ListenWhileEnabled(EventsManager::OnProjectFinished, this, &MapIconPoint::ProjectFinished);
    ListenWhileEnabled(UIMapEvents::OnTrackingProjectChange, this, &MapIconPoint::ProjectChanged);
    ListenWhileEnabled(Named::ChangedVehicle(), this, &MapIconPoint::VehicleChanged);
    // The flag goes out with the marker, or the next selection of this icon's own site would not light it again.
    LightTaskMarker(false);
    isCurrentTarget = false;
    LightTargetMarker(false);
    // Takes the site tracked at this moment, since the listener above reports only later changes.
    ProjectChanged(TrackedSite(), false);
    CheckTransform();
}

void MapIconPoint::Refresh() {
    if (!icon) return;
    switch (type) {
    case MapIconType::PLOT:
        // A lot's ownership is read from the profile, whereas a contract's comes from the site
        // itself. Without a profile or a lot the icon keeps the material it has.
        if (const Profile* profile = Profile::Current(); profile && plot)
            icon->material = OwnedByCompany(*profile, *plot) ? ownedItem : availableItem;
        break;
    case MapIconType::CONTRACT:
        if (const Ref<OnMapArea> site = Site()) icon->material = site->owned ? ownedItem : availableItem;
        break;
    case MapIconType::VEHICLE: icon->mesh = mesh; break;
    case MapIconType::PRODUCT:
    case MapIconType::SNAPPABLE:
        icon->mesh = mesh;
        // The scale is assigned, not multiplied, so the repeated calls from OnTargetSelected leave
        // it at 0.25.
        icon->transform().SetLocalScale(kOne * kLooseObjectScale);
        break;
    case MapIconType::STORE:
    case MapIconType::BASE:
    case MapIconType::OTHER: break;
    }
}

bool MapIconPoint::IsPointingAt(Ref<Transform> target) const {
    // Without this test an empty target would equal an empty `other` and match icons that mark
    // something else.
    if (!target) return false;
    const auto placedAt = [&](const auto& marked) { return marked && &marked->transform() == target; };
    return placedAt(plot) || placedAt(specialBuilding) || placedAt(questArea) || placedAt(dragableObject) || placedAt(vehicle) ||
           other == target;
}

// The first reference that is set wins, in this order. The result can be empty, so callers check
// their own area before comparing; otherwise no area at all would match an icon without a site.
Ref<OnMapArea> MapIconPoint::Site() const {
    if (plot) return plot;
    if (specialBuilding) return specialBuilding;
    return questArea;
}

void MapIconPoint::LightTargetMarker(bool lit) { Light(currentTargetRend, lit); }

void MapIconPoint::LightTaskMarker(bool lit) { Light(currentTaskRenderer, lit); }

void MapIconPoint::ClearTaskMarkers() {
    for (const Ref<MapIconPoint> point : FindAll<MapIconPoint>(Inactive::Include)) point->LightTaskMarker(false);
}

void MapIconPoint::MarkVehicle(const Vehicle& wanted) {
    // Icons without a mesh would match an empty `iconMesh`, and all of them would light up.
    if (!wanted.iconMesh) return;
    for (const Ref<MapIconPoint> point : FindAll<MapIconPoint>(Inactive::Include))
        if (point->mesh == wanted.iconMesh) point->LightTaskMarker(true);
}

void MapIconPoint::ProjectChanged(Ref<OnMapArea> area, bool /*refreshUI*/) {
    LightTargetMarker(area && area == Site());
}

void MapIconPoint::ProjectFinished(Ref<OnMapArea> area) {
    if (area && area == Site()) LightTargetMarker(false);
}

void MapIconPoint::OnTargetSelected(Ref<Transform> target) {
    Refresh();
    if (IsPointingAt(target)) {
        if (!isCurrentTarget) {
            isCurrentTarget = true;
            LightTaskMarker(true);
        }
        return;
    }
    // MarkVehicle lights the marker without setting `isCurrentTarget`, so the renderer is asked as
    // well; the flag alone would leave such a marker burning.
    const bool taskLit = currentTaskRenderer && currentTaskRenderer->enabled();
    if (isCurrentTarget || taskLit) {
        isCurrentTarget = false;
        LightTaskMarker(false);
    }
}

void MapIconPoint::CheckTransform() {
    // With no vehicle driven, the last transform is kept.
    if (const Ref<Vehicle> driven = DrivenVehicle()) playerTransform = driven->transform();
}

void MapIconPoint::ShowPulse() {
    const Ref<Animator> pulse = Get<Animator>();
    if (!pulse) return;
    // A switch-off still pending from HidePulse would cut the new pulse short: hidden at 0 s and
    // shown again at 0.5 s, it would stop at 1 s.
    pulseSwitchOff_.Stop();
    pulse->SetEnabled(true);
    pulse->SetBool("IsActive", true);
}

void MapIconPoint::HidePulse() {
    const Ref<Animator> pulse = Get<Animator>();
    if (pulse) pulse->SetBool("IsActive", false);
    // On an inactive object only the animator's flag is cleared; no delayed switch-off is started.
    if (!object().activeInHierarchy()) return;
    pulseSwitchOff_.Stop();
    pulseSwitchOff_ = After(kPulseFadeSeconds, [this] {
        if (const Ref<Animator> fading = Get<Animator>()) fading->SetEnabled(false);
    });
}

void MapIconPoint::OnLateFrame() { FollowHeading(); }

void MapIconPoint::FollowHeading() {
    if (!rotator) return;
    if (animate) {
        if (!playerTransform) return;
        if (mapIsOn) {
            // The big map is drawn north up, so every rotator rests.
        } else {
            // Height is left out, so a vehicle on a bridge or a slope counts by its distance on
            // the ground. The yaws are compared without wrapping: 359.5 against 0.2 differs by
            // 359.3, which just sets the rotator to a heading it nearly has.
            const float distance = Length((rotator->position() - playerTransform->position()).WithY(0));
            const float yaw = playerTransform->euler().y;
            if (distance < kHeadingRadius && std::abs(rotator->euler().y - yaw) > kHeadingTolerance)
                rotator->SetEuler({0, yaw, 0});
            return;
        }
    }
    // Reached when the icon is not animated or the big map is shown. The test avoids writing the
    // rotation again once it rests.
    if (rotator->euler().y != 0) rotator->SetEuler(kZero);
}

} // namespace bw
