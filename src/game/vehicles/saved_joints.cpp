// How a machine keeps the pose of its moving parts across a save, in its record's map of texts: each setting as a
// number, each turn as "x y z w". Nothing else of the record changes, so older records load as they always did.
#include "game/vehicles/saved_joints.h"

#include "engine/core/text.h"
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

std::string Text(Quat q) { return fmt::format("{} {} {} {}", q.x, q.y, q.z, q.w); }

/// Nothing for a malformed rotation, or one of no length, which a damaged file may hold.
std::optional<Quat> ParseTurn(const std::string* text) {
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

/// The saved setting, within the joint's range, or nothing.
std::optional<float> ParseSetting(const std::string* text, const SavedJoint& joint) {
    if (!text) return std::nullopt;
    const std::optional<float> value = ParseFloat(*text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return std::clamp(*value, std::min(joint.low, joint.high), std::max(joint.low, joint.high));
}

} // namespace

void SaveJoints(Vehicle::Variables& variables, std::span<const SavedJoint> joints, std::span<const SavedTurn> turns) {
    for (const SavedJoint& joint : joints) variables[std::string(joint.key)] = FloatToText(joint.now);
    for (const SavedTurn& turn : turns)
        if (turn.part) variables[std::string(turn.key)] = Text(turn.part->localRotation());
}

void RestoreJoints(const Vehicle::Variables& variables, std::span<const SavedJoint> joints,
                   std::span<const SavedTurn> turns) {
    for (const SavedJoint& joint : joints)
        if (const std::optional<float> setting = ParseSetting(variables.Find(std::string(joint.key)), joint))
            joint.apply(*setting);
    for (const SavedTurn& turn : turns)
        if (const std::optional<Quat> rotation = ParseTurn(variables.Find(std::string(turn.key))); rotation && turn.part)
            turn.part->SetLocalRotation(*rotation);
}

} // namespace bw
