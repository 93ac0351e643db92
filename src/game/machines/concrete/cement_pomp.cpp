// The concrete pump: work mode with its hopper and outriggers, the boom that unfolds section by section, and the
// fold-down that must end before it drives again.
#include "game/machines/concrete/cement_pomp.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/concrete/cement_pomp_activator.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/events/events_manager.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/driving/vehicle_controller.h"

#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kClosing = "ClosingBooms";
constexpr float kBoomSpeed = 0.1f;     ///< Share of a section's travel a second, at full input.
constexpr float kCupUp = 70;           ///< Degrees.
constexpr float kTowerStep = 100;      ///< Degrees of tower a second for each share of a section's fold speed.
constexpr float kTowerSnap = 0.1f;     ///< Degrees below which the tower is straight.
constexpr float kRollTolerance = 0.5f; ///< Degrees: boom 1's roll is read back from a rotation.
constexpr Vec3 kHoseRest{270, 90, 0};  ///< Euler degrees of the end hose folded.

// Stops at exactly 0, because AreBoomsFolded compares with 0 and the fold-down ends on that.
float Toward(float value, float step) { return std::max(0.f, value - step); }

void SetAll(const RefList<Animator>& levels, std::string_view name, float value) {
    for (const Ref<Animator> level : levels)
        if (level) level->SetFloat(name, value);
}

} // namespace

void CementPomp::OnCreate() {
    InitVehicle();
    // Positive is the lowering direction, so the first Boom1Up, which flips the sign, raises the
    // hopper.
    cupSpeed = CupSpeedbase;
    cementPompActivator = GetInChildren<CementPompActivator>(Inactive::Include);
}

void CementPomp::ReceiveInput(const std::string& name, float value) {
    // Handled before the driver check, so ChangeSteeringToDriveMode also works on a pump that is
    // not being driven.
    if (name == "ChangeMode") {
        ChangeWorkMode(value);
        return;
    }
    // Only the driven pump follows the boom's controls.
    if (!IsDriven()) return;
    // The value holds until the control's next event. MoveBoom2 subtracts it, which undoes the
    // sign: an input of 1 gives -1 here and takes boom 2 out by 0.1 a second, ten seconds for its
    // whole travel.
    if (name == "Boom2Move") arm2Rot = -value;
    else if (name == "Boom3and4Move") arm34Rot = -value;
    else if (name == "Boom5Move") arm5Rot = -value;
    else if (name == "TowerRotation") chasisRot = -value;
}

void CementPomp::ChangeWorkMode(float value) {
    if (value == 0 || isPaused) return;
    if (!isWorking) {
        if (value > 0 && !canDwoningBooms) EnterWork();
        return;
    }
    // A positive press during the fold-down starts it afresh, and either press then leaves work mode.
    if (value > 0 && IsRoutineRunning(kClosing)) StopClosingBooms();
    LeaveWork();
}

void CementPomp::EnterWork() {
    isWorking = true;
    if (animator) animator->SetBool("Prepare", true);
    // Boom 1 and the hopper follow the outriggers. Boom1Up reads isWorking when it runs, not when
    // it is scheduled.
    After(1, [this] { Boom1Up(); });
    if (controller) controller->ChangeMask(true);
    PrepareToWork();
}

void CementPomp::LeaveWork() {
    if (const Ref<ConcreteMixer> mixer = connectedCementMixer) mixer->OnClosePomp();
    // One fold-down at most: a second would end by toggling the pump back to work.
    if (IsRoutineRunning(kClosing)) return;
    if (!AreBoomsFolded()) {
        // isWorking stays true until the routine ends in StowForDriving, so this flag is what
        // marks a pump that is folding. SaveVariables reads both and records such a pump as not
        // working.
        canDwoningBooms = true;
        StartRoutine(kClosing, ClosingBooms());
        return;
    }
    if (canDwoningBooms) return;
    canDwoningBooms = true;
    StowForDriving();
}

void CementPomp::StowForDriving() {
    // Must come before Boom1Up, which passes the flag to boom 1's animator. The order reverses
    // EnterWork: boom 1 and the hopper go first, the outriggers after the delay.
    isWorking = false;
    Boom1Up();
    After(1, [this] { AnimateBoom1(); });
    if (controller) controller->ChangeMask(false);
    PrepareToDrive();
}

// Leaves the sections where the fold-down had brought them and restores the working state.
// ChangeWorkMode relies on canDwoningBooms being cleared here before it calls LeaveWork again.
void CementPomp::StopClosingBooms() {
    StopRoutine(kClosing);
    canDwoningBooms = false;
    isWorking = true;
    if (controller) controller->ChangeMask(true);
    PrepareToWork();
}

bool CementPomp::AreBoomsFolded() const {
    return tempBoom2Rot == 0 && tempBoom3Rot == 0 && tempBoom4Rot == 0 && tempBoom5Rot == 0 &&
           currentTowerRotation == 0;
}

// Folds from the tip inwards: boom 5, then 4 and 3 together, then 2, and the tower last. At the
// default downingSpeed of 0.2 a section that is fully out takes 5 seconds and the tower turns 20
// degrees a second, so a full boom with the tower at 90 degrees needs about 19.5 seconds.
Routine CementPomp::ClosingBooms() {
    while (!AreBoomsFolded()) {
        const float step = downingSpeed * Time::Delta();
        // Boom 4 needs no test of its own, because it is kept equal to boom 3 wherever either is
        // set.
        if (tempBoom5Rot > 0 || tempBoom3Rot > 0 || tempBoom2Rot > 0) {
            RestHose(Time::Delta());
            tempBoom5Rot = Toward(tempBoom5Rot, step);
            if (tempBoom5Rot == 0) {
                tempBoom4Rot = Toward(tempBoom4Rot, step);
                tempBoom3Rot = tempBoom4Rot;
            }
            if (tempBoom3Rot == 0 && tempBoom5Rot == 0) tempBoom2Rot = Toward(tempBoom2Rot, step);
            ShowBooms();
        } else {
            // The tower comes back to straight once everything is in.
            const float angle = currentTowerRotation;
            const float reach = step * kTowerStep;
            // In a frame of 0.02 s the reach is 0.2 * 0.02 * 100 = 0.4 degrees: 30 becomes 29.6,
            // -30 becomes -29.6, and 0.3 becomes 0. Without the snap the tower could step back and
            // forth across 0 and the loop would not end.
            SetTowerAngle(
                std::abs(angle) < kTowerSnap || std::abs(angle) <= reach ? 0 : angle - std::copysign(reach, angle));
        }
        co_await EndOfFrame();
    }
    StowForDriving();
}

void CementPomp::Boom1Up() {
    if (animatorBoom1) animatorBoom1->SetBool("Prepare", isWorking);
    cupUpDown = true;
    if (cupTrigger) cupTrigger->SetEnabled(true);
    // The hopper's direction comes from this flip, not from isWorking, so calls for work and for
    // driving have to alternate. From 45 it goes to -45, and MoveCup then raises the hopper from 0
    // to 70 degrees in about 1.6 seconds.
    if (std::abs(cupSpeed) == CupSpeedbase) cupSpeed = -cupSpeed;
    canDwoningBooms = false;
}

void CementPomp::AnimateBoom1() {
    if (animator) animator->SetBool("Prepare", isWorking);
}

void CementPomp::PrepareToWork() {
    isWorking = true;
    if (workingCam) driverCam = workingCam;
    if (const Ref<Rigidbody> tower = TowerBody()) {
        // EnterWork, StopClosingBooms and ModeChanged can all lead here in one spell of work, so
        // the body must not be listed twice.
        AddUnique(bodiesToStop, tower);
        tower->SetKinematic(false);
    }
}

bool CementPomp::PrepareToDrive() {
    isWorking = false;
    if (drivingCam) driverCam = drivingCam;
    if (const Ref<Rigidbody> tower = TowerBody()) {
        tower->SetKinematic(true);
        std::erase(bodiesToStop, tower);
    }
    return true;
}

Ref<Rigidbody> CementPomp::TowerBody() const {
    return turret ? turret->object().GetInParents<Rigidbody>(Inactive::Include) : nullptr;
}

void CementPomp::ModeChanged(VehicleState mode) {
    if (mode == VehicleState::Active) PrepareToWork();
    else PrepareToDrive();
}

void CementPomp::ChangeSteeringToDriveMode() {
    ReceiveInput("ChangeMode", -1);
    EventsManager::ChangeSteeringType("CementPomp", "Drive");
}

void CementPomp::MoveToPosition(Ref<Transform> target) {
    // Taken before the move, relative to the pump, so that the load can be put back in the same
    // place on it afterwards.
    const std::optional<Pose> load = connector ? connector->LoadIn(transform()) : std::nullopt;
    ConnectingVehicle::MoveToPosition(target);
    if (load) connector->PutLoad(transform(), *load);
}

void CementPomp::ResetJoints() {
    // The load on the hook stays where it hangs from the pump, though the tower and the arm go home under it.
    const std::optional<Pose> load = connector ? connector->LoadIn(transform()) : std::nullopt;
    SetTowerAngle(0);
    while (currentArm && currentArm->ResetPosition()) currentArm = currentArm->previous;
    if (load) connector->PutLoad(transform(), *load);
    DisconnectMixer();
}

float CementPomp::GetCargoPercentage() { return connectedCementMixer ? connectedCementMixer->GetCargoPercentage() : 0; }

void CementPomp::DisconnectMixer() {
    if (cementPompActivator) cementPompActivator->DisconnectMixer();
}

void CementPomp::Raise() {
    if (_rigidbody) _rigidbody->SetKinematic(isWorking);
}

// Each physics step.

void CementPomp::OnPhysicsStep() {
    const float dt = Time::Delta();
    MoveCup(dt);
    WatchBoom1();
    TurnTower(dt);
    MoveBoom2(dt);
    // Worked out after MoveBoom2, so that boom 5 is held to where boom 2 stands in this same step.
    canUseSecondJoy = tempBoom2Rot >= kOuterBoomsClear;
    MoveOuterBooms(dt);
}

void CementPomp::MoveCup(float dt) {
    if (!cupUpDown) return;
    cupCurrentAngle -= cupSpeed * dt;
    if (cupSpeed < 0 && cupCurrentAngle >= kCupUp) {
        cupCurrentAngle = kCupUp;
        cupUpDown = false;
    } else if (cupSpeed > 0 && cupCurrentAngle <= 0) {
        cupCurrentAngle = 0;
        cupUpDown = false;
        if (cupTrigger) cupTrigger->SetEnabled(false);
        // A trigger switched off sends no exit: the chute has left the hopper all the same.
        if (cementPompActivator) cementPompActivator->ChuteLeft();
    }
    if (cup) cup->SetTargetPosition(cupCurrentAngle);
}

void CementPomp::WatchBoom1() {
    if (!boom1) return;
    const float roll = boom1->localEuler().z;
    // Between the two angles the flag keeps its last value: boom 2 becomes usable once boom 1 is
    // fully raised, and stays so until boom 1 is back at rest.
    if (std::abs(roll - 180) <= kRollTolerance) canUse2AxisOnFirstJoy = true;
    else if (std::abs(roll - 270) <= kRollTolerance) canUse2AxisOnFirstJoy = false;
}

void CementPomp::TurnTower(float dt) {
    if (chasisRot == 0) return;
    float angle = currentTowerRotation + chasisRot * chassisSpeed * dt;
    // Keeps the angle in -180..180: 179.9 + 0.4 = 180.3 becomes -179.7. ClosingBooms steps towards
    // 0, so it never has more than half a turn to undo.
    if (angle > 180 || angle < -180) angle += angle >= 0 ? -360 : 360;
    SetTowerAngle(angle);
}

void CementPomp::SetTowerAngle(float degrees) {
    currentTowerRotation = degrees;
    if (turret) turret->SetTargetPosition(degrees);
    else if (tower) tower->SetLocalEuler({0, degrees, 0});
}

void CementPomp::MoveBoom2(float dt) {
    if (arm2Rot == 0 || !canUse2AxisOnFirstJoy) return;
    const float step = arm2Rot * kBoomSpeed * dt;
    const bool outerIn = tempBoom3Rot == 0 && tempBoom4Rot == 0 && tempBoom5Rot == 0;
    // With the outer sections out, boom 2 may only rise.
    const bool rising = tempBoom2Rot > 0 && step < 0;
    // A negative step takes the boom out. With boom 5 at 0.3, boom 2 may go either way from 0.5,
    // but from 0.4 it may only rise.
    if (tempBoom2Rot > kOuterBoomsClear || outerIn || rising) tempBoom2Rot -= step;
    tempBoom2Rot = Clamp01(tempBoom2Rot);
    ShowBooms();
}

void CementPomp::MoveOuterBooms(float dt) {
    if (arm34Rot != 0 && tempBoom2Rot >= kOuterBoomsClear) {
        tempBoom3Rot = Clamp01(tempBoom3Rot - arm34Rot * kBoomSpeed * dt);
        tempBoom4Rot = tempBoom3Rot;
        ShowBooms();
    }
    if (arm5Rot == 0 || !canUseSecondJoy) return;
    tempBoom5Rot = Clamp01(tempBoom5Rot - arm5Rot * kBoomSpeed * dt);
    if (tempBoom5Rot > kHoseHangs) FreeHose();
    else RestHose(dt);
    ShowBooms();
}

// The tempBoom fields hold the state and the animators only show it, so a change to any of them
// has to be followed by this call.
void CementPomp::ShowBooms() {
    SetAll(animatorBoom2, "Boom2", tempBoom2Rot);
    SetAll(animatorBoom3, "Boom3", tempBoom3Rot);
    SetAll(animatorBoom4, "Boom4", tempBoom4Rot);
    SetAll(animatorBoom5, "Boom5", tempBoom5Rot);
}

void CementPomp::FreeHose() {
    if (boom6RB) boom6RB->SetKinematic(false);
}

void CementPomp::RestHose(float dt) {
    if (boom6RB) boom6RB->SetKinematic(true);
    // The time step serves as the share of the remaining turn, so the hose eases in: at 0.02 s a
    // call covers 2 percent of what is left, and about a third remains after a second of calls.
    if (boom6) boom6->SetLocalRotation(Slerp(boom6->localRotation(), Quat::Euler(kHoseRest), dt));
}

} // namespace bw
