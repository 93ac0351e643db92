// How the excavator keeps the pose of its arm across a save: the joints' targets, which the drives hold, and the
// turns of the moving parts, so that the arm stands there at once rather than swinging up when the machine wakes.
#include "engine/core/text.h"
#include "engine/physics/joint.h"
#include "game/machines/excavator/excavator.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kSlewKey = "slew", kBoomKey = "boom", kArmKey = "arm"; ///< Degrees.
/// The local rotations, as "x y z w".
constexpr std::string_view kBodyTurnKey = "bodyTurn", kBoomTurnKey = "boomTurn", kArmTurnKey = "armTurn";

std::string Text(Quat q) { return fmt::format("{} {} {} {}", q.x, q.y, q.z, q.w); }

/// Nothing for a malformed rotation, or one of no length, which a damaged file may hold.
std::optional<Quat> ParseRotation(const std::string* text) {
    if (!text) return std::nullopt;
    const std::vector<std::string> parts = Split(*text, ' ');
    if (parts.size() != 4) return std::nullopt;
    float values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<float> value = ParseFloat(parts[i]);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        values[i] = *value;
    }
    const Quat q{values[0], values[1], values[2], values[3]};
    if (Dot(q, q) < 0.5f) return std::nullopt;
    return Normalized(q);
}

/// The saved angle, within the joint's range, or nothing.
std::optional<float> ParseAngle(const Vehicle::Variables& variables, std::string_view key, float a, float b) {
    const std::optional<float> angle = ParseFloat(variables.Get(std::string(key)));
    if (!angle || !std::isfinite(*angle)) return std::nullopt;
    return std::clamp(*angle, std::min(a, b), std::max(a, b));
}

} // namespace

Vehicle::Variables Excavator::SaveVariables() {
    Variables variables = ToolVehicle::SaveVariables();
    variables[std::string(kSlewKey)] = FloatToText(chasisRotation);
    variables[std::string(kBoomKey)] = FloatToText(angleBig);
    variables[std::string(kArmKey)] = FloatToText(angleSmall);
    variables[std::string(kBodyTurnKey)] = Text(body->localRotation());
    variables[std::string(kBoomTurnKey)] = Text(mainArm->localRotation());
    variables[std::string(kArmTurnKey)] = Text(smallArm->localRotation());
    return variables;
}

void Excavator::LoadVariables(const Variables& variables) {
    ToolVehicle::LoadVariables(variables);
    if (const auto slew = ParseAngle(variables, kSlewKey, -180, 180)) chasisRotation = *slew;
    if (const auto boom = ParseAngle(variables, kBoomKey, bigArmMax, bigArmMin)) angleBig = *boom;
    if (const auto arm = ParseAngle(variables, kArmKey, smallArmMin, smallArmMax)) angleSmall = *arm;
    chasisJoint->SetTargetPosition(chasisRotation);
    ApplyJointTargets();
    // The joints hold the parts' pivots in place, so only their turns are kept.
    const std::pair<Transform*, std::string_view> parts[]{
        {body.get(), kBodyTurnKey}, {mainArm.get(), kBoomTurnKey}, {smallArm.get(), kArmTurnKey}};
    for (const auto& [part, key] : parts)
        if (const std::optional<Quat> turn = ParseRotation(variables.Find(std::string(key))))
            part->SetLocalRotation(*turn);
}

void Excavator::TurnToolTo(float degrees) {
    if (!currentTool || !shovel || !std::isfinite(degrees)) return;
    const float turn = std::clamp(degrees, std::min(bucketMinAngle, bucketMaxAngle), std::max(bucketMinAngle, bucketMaxAngle));
    shovel->RotateLocal({turn - angleShovel, 0, 0});
    angleShovel = turn;
}

} // namespace bw
