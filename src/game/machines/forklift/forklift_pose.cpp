// How the forklift keeps its fork and its mast across a save.
#include "engine/scene/transform.h"
#include "game/machines/forklift/forklift.h"
#include "game/vehicles/saved_joints.h"

namespace bw {

std::vector<SavedJoint> Forklift::Joints() {
    std::vector<SavedJoint> joints;
    if (fork) {
        // The fork is made where it stands, which may lie outside its travel until it first moves.
        const float made = fork->localPosition().y;
        joints.push_back({"fork", std::min(forkMinHeight, made), std::max(forkMaxHeight, made), made,
                          [this](float y) { fork->SetLocalPosition(fork->localPosition().WithY(y)); }});
    }
    if (rotatingArm)
        joints.push_back({"mast", std::min(lowerLimit, 0.f), std::max(upperLimit, 0.f), currentAngle, [this](float v) {
                              rotatingArm->RotateLocal({v - currentAngle, 0, 0});
                              currentAngle = v;
                          }});
    return joints;
}

Vehicle::Variables Forklift::SaveVariables() {
    Variables variables = Vehicle::SaveVariables();
    SaveJoints(variables, Joints());
    return variables;
}

void Forklift::LoadVariables(const Variables& variables) {
    Vehicle::LoadVariables(variables);
    RestoreJoints(variables, Joints());
}

} // namespace bw
