// The crane's outriggers: two groups of legs, each played by an animation scrubbed to its position, that the player
// puts out one group after the other before the crane may lift, and takes in again in reverse order.
#include "game/machines/crane/crane.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/crane/pull_object.h"
#include "game/session/events/events_manager.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

namespace bw {
namespace {

constexpr std::string_view kPrepare = "Prepare";
constexpr float kPadWorking = 0.3f, kPadDriving = 1; ///< The pads' colliders' centre z.

} // namespace

void Crane::SteerLegs(int group, float outwards) {
    if (!HasIndex(animationsList, group)) return;
    // The carrier stands fast on its outriggers until they are taken in, and then comes down with its jacks onto its
    // wheels: held where it stood, it would drop onto them at the end.
    if (outwards < 0 && !isStationary && isWorking) StandFast(false);
    for (AnimationPhase& leg : animationsList[group].phases) {
        if (outwards > 0) leg.targetPercent = outwards * maxLegAnimValue;
        else if (outwards < 0) leg.targetPercent = -outwards * minLegAnimValue;
        else leg.targetPercent = leg.currentPercent;
    }
}

void Crane::ShowLeg(const AnimationParams& group, const AnimationPhase& leg) {
    if (animator) animator->Play(group.animationName, leg.animationLayer, leg.currentPercent);
}

void Crane::MoveLegs() {
    if (!animator) return;
    const float step = legAnimSpeed * Time::Delta();
    for (int group = 0; group < Count(animationsList); ++group) {
        AnimationParams& params = animationsList[group];
        int arrived = 0;
        for (AnimationPhase& leg : params.phases) {
            if (leg.currentPercent == leg.targetPercent) continue;
            const float goal = Clamp01(leg.targetPercent);
            leg.currentPercent = Clamp01(MoveTowards(leg.currentPercent, goal, step));
            ShowLeg(params, leg);
            if (leg.currentPercent >= 1 && leg.targetPercent > 1) ++arrived;
            else if (leg.currentPercent <= 0 && leg.targetPercent < 0) --arrived;
        }
        if (arrived != 0 && std::abs(arrived) == Count(params.phases)) {
            if (arrived > 0) OnLegsOut(group);
            else OnLegsIn(group);
        }
    }
}

void Crane::OnLegsOut(int group) {
    for (AnimationPhase& leg : animationsList[group].phases) leg.targetPercent = 1;
    if (group + 1 < Count(animationsList)) {
        EventsManager::ChangeSteeringType("Crane", animationsList[group + 1].animationName);
        return;
    }
    // The last group stands: the crane may lift.
    StopRoutine("ResetCraneState");
    EventsManager::ChangeSteeringType("Crane", workGUIName);
    preparedToWork = true;
    AcceptLoads(true);
    if (animator) animator->SetBool(kPrepare, false);
    if (!isStationary) StandFast(true);
    UseWorkCameras(true);
    AcceptLoads(true);
    if (pullObj) pullObj->Detach();
}

void Crane::OnLegsIn(int group) {
    for (AnimationPhase& leg : animationsList[group].phases) leg.targetPercent = 0;
    AcceptLoads(false);
    preparedToWork = false;
    if (group > 0) {
        EventsManager::ChangeSteeringType("Crane", animationsList[group - 1].animationName);
        return;
    }
    // The first group is in: the crane is a truck again.
    EventsManager::ChangeSteeringType("Crane", driveGUIName);
    if (connector) connector->DisconnectAll();
    isWorking = false;
    UseWorkCameras(false);
    PlacePads(false);
    StowHook();
    if (animator) animator->SetBool(kPrepare, false);
    if (input) input->stopInput = false;
}

void Crane::PlacePads(bool working) {
    for (const Ref<BoxCollider>& pad : legColliders)
        if (pad) pad->SetCenter(pad->center().WithZ(working ? kPadWorking : kPadDriving));
}

Routine Crane::ResetLegs(float target) {
    if (!isStationary) {
        StandFast(false);
        isWorking = false;
    }
    if (animator) animator->SetBool(kPrepare, false);
    preparedToWork = false;
    for (int group = Count(animationsList) - 1; group >= 0; --group) {
        for (AnimationPhase& leg : animationsList[group].phases) {
            if (leg.currentPercent == target) continue;
            leg.currentPercent = leg.targetPercent = target;
            ShowLeg(animationsList[group], leg);
        }
        NextFrame next;
        co_await next;
    }
    if (input) input->stopInput = false;
    if (!isPaused) EventsManager::ChangeSteeringType("Crane", driveGUIName);
}

} // namespace bw
