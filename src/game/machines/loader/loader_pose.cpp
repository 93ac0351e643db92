// How the loader keeps its lifting frame and its bucket across a save.
#include "game/machines/loader/loader.h"
#include "game/vehicles/saved_joints.h"

#include <algorithm>

namespace bw {

std::vector<SavedJoint> Loader::Joints() {
    // The bucket is made at 0, which may lie below its least angle until it first moves; a bucket saved untouched
    // comes back there too. The articulation is not kept: it straightens by itself as soon as the machine runs.
    return {{"frame", minFrameAngle, maxFrameAngle, currentFrameAngle, [this](float v) { SetFrameAngle(v); }},
            {"bucket", std::min(minShovelAngle, 0.f), std::max(maxShovelAngle, 0.f), currentShovelAngle,
             [this](float v) { TurnShovelTo(v); }}};
}

Vehicle::Variables Loader::SaveVariables() {
    Variables variables = Vehicle::SaveVariables();
    SaveJoints(variables, Joints());
    return variables;
}

void Loader::LoadVariables(const Variables& variables) {
    Vehicle::LoadVariables(variables);
    RestoreJoints(variables, Joints());
}

} // namespace bw
