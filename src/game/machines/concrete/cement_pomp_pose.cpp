// How the pump keeps its mode and its unfolded boom across a save. Only a pump at work has its boom out: one that
// drives has folded it all first, so a driving pump needs nothing more than the record's place.
#include "game/machines/cargo/true_false.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/vehicles/saved_joints.h"

namespace bw {
namespace {

constexpr std::string_view kWorkingKey = "working";

} // namespace

std::vector<SavedJoint> CementPomp::Joints() {
    return {{"tower", -180, 180, currentTowerRotation, [this](float v) { SetTowerAngle(v); }},
            {"boom2", 0, 1, tempBoom2Rot, [this](float v) { tempBoom2Rot = v; }},
            // Booms 3 and 4 move as one.
            {"boom3", 0, 1, tempBoom3Rot, [this](float v) { tempBoom3Rot = tempBoom4Rot = v; }},
            {"boom5", 0, 1, tempBoom5Rot, [this](float v) { tempBoom5Rot = v; }}};
}

Vehicle::Variables CementPomp::SaveVariables() {
    Variables variables = ConnectingVehicle::SaveVariables();
    variables[std::string(kWorkingKey)] = TrueFalse::Format(isWorking && !canDwoningBooms);
    SaveJoints(variables, Joints());
    return variables;
}

void CementPomp::LoadVariables(const Variables& variables) {
    ConnectingVehicle::LoadVariables(variables);
    const std::string* working = variables.Find(std::string(kWorkingKey));
    if (!working || !TrueFalse::Parse(*working).value_or(false)) return;
    // The outriggers and the first boom go out as when the player asks for work; the rest stands where it was.
    EnterWork();
    RestoreJoints(variables, Joints());
    // The outer sections stay within what boom 2 allows them.
    if (tempBoom2Rot < kOuterBoomsClear) tempBoom3Rot = tempBoom4Rot = tempBoom5Rot = 0;
    ShowBooms();
    if (tempBoom5Rot > kHoseHangs) FreeHose();
}

} // namespace bw
