// How the excavator keeps the pose of its arm across a save: the joints' targets, which the drives hold, and the
// turns of the moving parts, so that the arm stands there at once rather than swinging up when the machine wakes; and
// its mode, so that a machine left digging is found still at work.
#include "engine/physics/joint.h"
#include "game/machines/cargo/true_false.h"
#include "game/machines/excavator/excavator.h"
#include "game/vehicles/saved_joints.h"

#include <cmath>

namespace bw {
namespace {

/// The joints' targets, in degrees, which the controls go on from.
std::vector<SavedJoint> Joints(Excavator& machine) {
    return {{"slew", -180, 180, machine.chasisRotation, [&](float v) { machine.chasisRotation = v; }},
            {"boom", machine.bigArmMax, machine.bigArmMin, machine.angleBig, [&](float v) { machine.angleBig = v; }},
            {"arm", machine.smallArmMin, machine.smallArmMax, machine.angleSmall,
             [&](float v) { machine.angleSmall = v; }}};
}

/// The joints hold the parts' pivots in place, so only their turns are kept.
std::vector<SavedTurn> Turns(const Excavator& machine) {
    return {{"bodyTurn", machine.body.get()}, {"boomTurn", machine.mainArm.get()}, {"armTurn", machine.smallArm.get()}};
}

/// Whether the machine stood fast at work, which a player left it in as surely as its arm.
constexpr std::string_view kWorkingKey = "working";

} // namespace

Vehicle::Variables Excavator::SaveVariables() {
    Variables variables = ToolVehicle::SaveVariables();
    SaveJoints(variables, Joints(*this), Turns(*this));
    variables[std::string(kWorkingKey)] = TrueFalse::Format(isWorking);
    return variables;
}

void Excavator::LoadVariables(const Variables& variables) {
    ToolVehicle::LoadVariables(variables);
    RestoreJoints(variables, Joints(*this), Turns(*this));
    chasisJoint->SetTargetPosition(chasisRotation);
    ApplyJointTargets();
    const std::string* working = variables.Find(std::string(kWorkingKey));
    if (working && TrueFalse::Parse(*working).value_or(false)) PrepareToWork();
}

void Excavator::TurnToolTo(float degrees) {
    if (!currentTool || !shovel || !std::isfinite(degrees)) return;
    const float turn = std::clamp(degrees, std::min(bucketMinAngle, bucketMaxAngle), std::max(bucketMinAngle, bucketMaxAngle));
    shovel->RotateLocal({turn - angleShovel, 0, 0});
    angleShovel = turn;
}

} // namespace bw
